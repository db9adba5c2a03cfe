/*
 * Leaves shrinking copies of a visual behind the object for a set time. PlayTrailEffect guards
 * against overlap and starts the ActivateTrail routine, which makes one copy per step and clears
 * isTrailActive at its end.
 */
#include "game/player/CharacterTrail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace game {

LN_DEFINE_TYPE(CharacterTrail)

namespace {
constexpr float kShrink = 0.7f;          // an afterimage shrinks to this share of its size ...
constexpr float kShrinkSeconds = 0.5f;   // ... in this time
}  // namespace

void CharacterTrail::Describe(ln::TypeBuilder<CharacterTrail>& t) {
    t.Field("activeTime", &CharacterTrail::activeTime)
        .Field("isTrailActive", &CharacterTrail::isTrailActive)
        .Field("characterObj", &CharacterTrail::characterObj)
        .Field("spriteRefreshRate", &CharacterTrail::spriteRefreshRate)
        .Field("delayDeastroy", &CharacterTrail::delayDeastroy)
        .Field("skeleton", &CharacterTrail::skeleton)
        .Field("objScale", &CharacterTrail::objScale)
        .Message("PlayTrailEffect", &CharacterTrail::PlayTrailEffect)
        .Routine("ActivateTrail", &CharacterTrail::ActivateTrail);
}

void CharacterTrail::PlayTrailEffect() {
    if (isTrailActive || !gameObject().activeInHierarchy()) return;
    // The scale is taken once, so a change of scale during the trail does not affect its copies.
    objScale = transform().localScale();
    isTrailActive = true;
    StartRoutine(ActivateTrail(activeTime));
}

ln::Routine CharacterTrail::ActivateTrail(float timeActive) {
    // Time is counted in steps, not measured: 1.0 s at 0.07 s gives 15 copies, since 0.02 s is
    // still left after 14. The rate must be above zero, or the loop never ends.
    while (timeActive > 0.0f) {
        timeActive -= spriteRefreshRate;
        if (ln::GameObject* original = characterObj.get()) {
            ln::GameObject* copy = ln::Instantiate(*original, transform().position(), transform().rotation());
            copy->transform().SetLocalScale(objScale);
            ln::Tweens::Scale(copy->transform(), objScale * kShrink, kShrinkSeconds);
            // Removal is timed apart from the shrink, so a delay under kShrinkSeconds cuts the
            // shrink short.
            ln::Destroy(copy, delayDeastroy);
        }
        co_await ln::WaitForSeconds(spriteRefreshRate);
    }
    isTrailActive = false;
}

void CharacterTrail::OnDestroy() { ln::Tweens::Kill(&gameObject()); }

}  // namespace game
