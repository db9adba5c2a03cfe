/*
 * Hands the lantern's position to the ninja once, with action as the guard. Start finds the
 * animator and clears the flag; the trigger handler sets it only after finding the ninja's
 * controller, so a tagged collider without one leaves the lantern ready for a later entry.
 */
#include "game/traps/gates/Checkpoint.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "game/core/AnimatorParams.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(Checkpoint)

void Checkpoint::Describe(ln::TypeBuilder<Checkpoint>& t) {
    t.Field("anim", &Checkpoint::anim).Field("action", &Checkpoint::action);
}

void Checkpoint::Start() {
    anim = GetComponent<ln::Animator>();
    // Drops a value set through the registered field, so the lantern starts out unreached.
    action = false;
}

void Checkpoint::OnTriggerEnter2D(ln::Collider2D& other) {
    if (action || !other.CompareTag("Player")) return;
    // The ninja's controller is on the entering collider's object or above it (a sensor child).
    NinjaMovementScript* ninja = other.gameObject().GetComponentInParent<NinjaMovementScript>();
    if (!ninja) return;
    action = true;
    ninja->EnterCheckPoint(transform().position());
    if (auto* zone = GetComponent<ln::Collider2D>()) zone->SetEnabled(false);
    if (ln::Animator* a = anim.get()) a->SetTrigger(anim::Hit);
}

}  // namespace game
