/*
 * Starts the ninja's GotoGate routine by name on entry. The controller is looked up only on the
 * entering collider's own object, so a tagged child collider without one starts nothing.
 */
#include "game/traps/gates/GateCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

namespace {

const ln::MessageName kGotoGate{"GotoGate"};

}  // namespace

LN_DEFINE_TYPE(GateCollider)

void GateCollider::Describe(ln::TypeBuilder<GateCollider>&) {}

void GateCollider::OnTriggerEnter2D(ln::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    if (auto* ninja = other.gameObject().GetComponent<NinjaMovementScript>()) ninja->StartRoutine(kGotoGate);
}

}  // namespace game
