// The holding traps' shared record and steps (the bear trap TrapBayGau and the cage TrapLong):
// springing on the ninja, the hold, the jaws that follow his leg, and breaking.
//
// Breaking happens once: if br is clear, "Break" fires, the snap sound DamBayGau plays, br is set
// and actived cleared. A ninja whose shield is on, or who dashes with a fully upgraded dash,
// breaks the trap as it springs and is not held.
//
// Object: the trigger zone (the trap's own collider, switched off as it springs) and the Animator
// (parameters "Hit" and "Break") on the root.
#pragma once

#include "engine/core/Object.h"
#include "game/traps/hazards/TrapBase.h"

namespace ln {
class Animator;
class Transform;
}  // namespace ln

namespace game {

class HoldingTrap : public TrapBase {
    LN_TYPE(HoldingTrap, TrapBase)

public:
    // A broken trap is removed this long after it broke, seconds.
    static constexpr float kRemoveAfterBreak = 3.0f;

    float timeHold = 3.0f;                      // seconds the ninja is held
    ln::Ref<ln::Animator> anim;                 // own object, found at set-up
    bool actived = false;                       // holding the ninja now
    ln::Ref<ln::Transform> player;              // taken from the collider that sprang the trap
    ln::Ref<NinjaMovementScript> ninjaScript;   // the same
    bool br = false;                            // broken

protected:
    ~HoldingTrap() override = 0;

    // Set-up: the state machine of its own object; not holding.
    void SetUpHold();
    void Break();
    // Broken as it springs (a shield or the full dash): break, to the ninja's x, not holding, and
    // removed 3 s later.
    void BreakOnSpring();
    // The trap's own collider off: it springs once.
    void DisableOwnCollider();
    // Takes the ninja (transform and controller) from the collider that sprang the trap.
    void TakeNinja(ln::Collider2D& other);
    // The shield is on, or the fully upgraded dash is running.
    bool NinjaBreaksIt() const;
    // To (ninja x, own y, own z): the jaws stay on his leg.
    void MoveToNinja();
    // The by-name "TrapHold" with timeHold to the ninja's object (no receiver required).
    void HoldNinja();
    void FireAnim(const char* trigger);
    void RemoveLater(float seconds);
};

}  // namespace game
