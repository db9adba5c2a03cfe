/*
 * Shows a hero on a preview stage and can play a looping round of its moves. Awake records the
 * standing height, which OnEnable and Showcase both rely on. Each OnEnable stops leftover tweens,
 * puts the hero back on that height, picks the controller of the equipped hero if asked and starts
 * the loop. Showcase drives the animator's parameters by hand and moves the object only for the
 * jump.
 */
#include "game/tutorial/HeroPreview.h"

#include "engine/anim/AnimCodec.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/core/GlobalVariable.h"

namespace game {

LN_DEFINE_TYPE(HeroPreview)

void HeroPreview::Describe(ln::TypeBuilder<HeroPreview>& t) {
    t.Field("animator", &HeroPreview::animator)
        .Field("controllers", &HeroPreview::controllers)
        .Field("followEquipped", &HeroPreview::followEquipped)
        .Field("showcase", &HeroPreview::showcase)
        .Field("hopHeight", &HeroPreview::hopHeight)
        .Field("stepSound", &HeroPreview::stepSound);
    t.Message("Step", &HeroPreview::Step).Message("ShowGhost", &HeroPreview::ShowGhost);
    t.Routine("Showcase", &HeroPreview::Showcase);
}

ln::Animator* HeroPreview::Anim() const { return animator ? animator.get() : GetComponent<ln::Animator>(); }

void HeroPreview::Awake() { groundY_ = transform().localPosition().y; }

void HeroPreview::OnEnable() {
    // A showcase cut short in the air left it there.
    ln::Tweens::Kill(&transform());
    // Only the height is put back; x and z keep what they have, as the jump tween changes y alone.
    const ln::Vec3 p = transform().localPosition();
    transform().SetLocalPosition({p.x, groundY_, p.z});
    ln::Animator* a = Anim();
    if (!a) return;
    if (followEquipped) {
        const int hero = ln::Prefs::GetInt(GlobalVariable::SkinHeroUsed);
        // A hero outside the set keeps the stage's own hero.
        if (hero >= 0 && hero < static_cast<int>(controllers.size())) {
            const ln::AnimatorController* c = controllers[static_cast<std::size_t>(hero)];
            // An empty entry is passed over, and a controller already in use is not set again.
            if (c && c != a->runtimeAnimatorController()) a->SetRuntimeAnimatorController(c);
        }
    }
    a->SetBool("Grounded", true);
    if (showcase) StartRoutine(Showcase());
}

void HeroPreview::Step() {
    if (ln::AudioSource* s = stepSound.get()) s->Play();
}

// Empty on purpose of the message: the clip's event finds a receiver here, and nothing is drawn.
void HeroPreview::ShowGhost(int) {}

ln::Routine HeroPreview::Showcase() {
    ln::Animator* a = Anim();
    if (!a) co_return;
    ln::Transform& t = transform();
    const float ground = groundY_;
    // The loop has no exit of its own. The waits of one round add up to 6 s: 2.9 for standing and
    // running, 1.2 for the jump, 0.9 for the dash and 1 for the throw.
    for (;;) {
        // Standing.
        a->SetFloat("HorizontalSpeed", 0.0f);
        co_await ln::WaitForSeconds{1.2f};
        // A run on the spot.
        a->SetFloat("HorizontalSpeed", 6.0f);
        co_await ln::WaitForSeconds{1.4f};
        a->SetFloat("HorizontalSpeed", 0.0f);
        co_await ln::WaitForSeconds{0.3f};
        // A jump: up, then down, then landed.
        a->SetBool("Grounded", false);
        a->SetFloat("VerticalSpeed", 5.0f);
        // VerticalSpeed only feeds the animator; the tween does the lifting. The wait equals the
        // tween's 0.35 s, so the descent starts from the top: with a ground of 0 and hopHeight at
        // 0.6, y goes from 0 to 0.6 and back.
        ln::Tweens::LocalMoveY(t, ground + hopHeight, 0.35f).SetEase(ln::Ease::OutQuad);
        co_await ln::WaitForSeconds{0.35f};
        a->SetFloat("VerticalSpeed", -5.0f);
        ln::Tweens::LocalMoveY(t, ground, 0.35f).SetEase(ln::Ease::InQuad);
        co_await ln::WaitForSeconds{0.35f};
        a->SetFloat("VerticalSpeed", 0.0f);
        a->SetBool("Grounded", true);
        co_await ln::WaitForSeconds{0.5f};
        // A dash.
        a->SetBool("Dashing", true);
        a->SetTrigger("Dash");
        co_await ln::WaitForSeconds{0.4f};
        a->SetBool("Dashing", false);
        co_await ln::WaitForSeconds{0.5f};
        // A throw.
        a->SetTrigger("Fi");
        co_await ln::WaitForSeconds{1.0f};
    }
}

}  // namespace game
