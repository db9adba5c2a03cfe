// The electric traps' shared record and steps (the storm cloud TrapMay and the lightning beam
// TrapSet): their animation cycles and raises Giat when lightning starts and StopGiat when it
// ends; between the two, danger is set and the trap traces its ray or line every frame. When the
// first thing it meets is the ninja, he is sent "NinjaBiSetGiat" by name (electrocution).
//
// Object: this behaviour and the Animator (whose cycle raises the two events) on the root.
#pragma once

#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "game/traps/hazards/TrapBase.h"

namespace ln {
class Animator;
struct RaycastHit2D;
}  // namespace ln

namespace game {

class ElectricTrap : public TrapBase {
    LN_TYPE(ElectricTrap, TrapBase)

public:
    bool danger = false;             // lightning is striking now
    ln::Ref<ln::Animator> anim;      // own object
    ln::Ref<ln::GameObject> player;  // the ninja, found at set-up

    // Animation event: the lightning ends.
    void StopGiat();

protected:
    ~ElectricTrap() override = 0;

    // The lightning starts: danger, and the level run's electric cue at the trap.
    void StartDanger();
    // The first hit of the ray or line: the ninja's collider gets "NinjaBiSetGiat".
    static void Electrocute(const ln::RaycastHit2D& hit, ln::SendMessageOptions options);
    void EnableAnim(bool on);
};

}  // namespace game
