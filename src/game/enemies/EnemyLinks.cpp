/*
 * Looks up the ninja, the level run and the effect service by tag on each call and keeps nothing
 * in between. Callers must therefore expect null whenever a level lacks one of them. The ray and
 * clip helpers test their own input, so a missed ray or an absent sound can be passed straight in.
 */
#include "game/enemies/EnemyLinks.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/core/MainEventsLog.h"
#include "game/effects/EffectController.h"
#include "game/player/NinjaMovementScript.h"

namespace game::enemy {

ln::GameObject* FindNinjaObject() {
    ln::GameObject* tagged = ln::GameObject::FindWithTag("Player");
    if (!tagged) return nullptr;
    NinjaMovementScript* ninja = tagged->GetComponentInParent<NinjaMovementScript>();
    // A tagged object with no controller on it or above it is still returned here, while FindNinja
    // gives null for it.
    return ninja ? &ninja->gameObject() : tagged;
}

NinjaMovementScript* FindNinja() {
    ln::GameObject* tagged = ln::GameObject::FindWithTag("Player");
    return tagged ? tagged->GetComponentInParent<NinjaMovementScript>() : nullptr;
}

MainEventsLog* FindLevelRun() {
    ln::GameObject* run = ln::GameObject::FindWithTag("MainEventLog");
    return run ? run->GetComponent<MainEventsLog>() : nullptr;
}

EffectController* FindEffects() {
    ln::GameObject* service = ln::GameObject::FindWithTag("Effect");
    return service ? service->GetComponent<EffectController>() : nullptr;
}

bool IsPlayer(const ln::RaycastHit2D& hit) { return hit && hit.collider->CompareTag("Player"); }

NinjaMovementScript* NinjaOf(const ln::Collider2D& collider) {
    return collider.gameObject().GetComponentInParent<NinjaMovementScript>();
}

void PlayClip(ln::AudioSource* source, const ln::AudioClip* clip) {
    if (!source || !clip || !source->isActiveAndEnabled()) return;
    source->clip = clip;
    source->Play();
}

}  // namespace game::enemy
