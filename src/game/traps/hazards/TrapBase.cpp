/*
 * Gives the traps their shared lookups by tag and the distance test that governs their sounds.
 * SoundWhenNear relies on NearNinja, which relies on Within. Nothing is cached here: each lookup
 * searches again when called.
 */
#include "game/traps/hazards/TrapBase.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "game/core/MainEventsLog.h"
#include "game/effects/EffectController.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(TrapBase)

void TrapBase::Describe(ln::TypeBuilder<TrapBase>&) {}

TrapBase::~TrapBase() = default;

// Both ends count: with the ninja at 10 and a range of 20, x from -10 to 30 is within.
bool TrapBase::Within(float x, float ninjaX, float range) { return ninjaX - range <= x && x <= ninjaX + range; }

ln::GameObject* TrapBase::FindNinja() { return ln::GameObject::FindWithTag("Player"); }

bool TrapBase::IsNinja(const ln::Collider2D& c) { return c.CompareTag("Player"); }

// The ninja's body carries the tag; a part of him tagged too leads to the same controller.
NinjaMovementScript* TrapBase::NinjaOf(const ln::Collider2D& c) {
    return c.gameObject().GetComponentInParent<NinjaMovementScript>();
}

bool TrapBase::NearNinja(const ln::GameObject* ninja, float range) const {
    // Only x is compared, so a trap far above or below the ninja still counts as near. With no
    // ninja the answer is false.
    return ninja && Within(transform().position().x, ninja->transform().position().x, range);
}

bool TrapBase::SoundWhenNear(ln::AudioSource* source, const ln::GameObject* ninja, bool restart) {
    const bool near = NearNinja(ninja);
    // Callers also use the answer to decide on their flames, so it is given even without a source.
    if (!source) return near;
    if (!near) {
        source->Stop();
    } else if (restart || !source->isPlaying()) {
        // Reached with restart false only when the source is silent, which suits a loop polled
        // each frame.
        if (source->isActiveAndEnabled()) source->Play();
    }
    return near;
}

EffectController* TrapBase::Effect() {
    ln::GameObject* service = ln::GameObject::FindWithTag("Effect");
    return service ? service->GetComponent<EffectController>() : nullptr;
}

MainEventsLog* TrapBase::LevelRun() {
    ln::GameObject* run = ln::GameObject::FindWithTag("MainEventLog");
    return run ? run->GetComponent<MainEventsLog>() : nullptr;
}

}  // namespace game
