// The lightning beam between two posts (tiaSet and target). Its animation runs only while the
// trap lies within 23 units of the ninja (switched off once as he leaves, on once as he comes
// back); each cycle raises Giat (danger, the electric cue at the trap) and StopGiat. While
// danger is set a line is traced every frame from tiaSet to target against `layer`; when the
// first thing it meets is the ninja, he is electrocuted. The trap removes itself when the level
// has no ninja.
#pragma once

#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "game/traps/hazards/ElectricTrap.h"

namespace ln {
class Transform;
}

namespace game {

class TrapSet : public ElectricTrap {
    LN_TYPE(TrapSet, ElectricTrap)

public:
    // The beam's window: its state machine runs while the ninja is this close along x.
    static constexpr float kActiveRange = 23.0f;

    ln::Ref<ln::Transform> tiaSet, target;  // the two ends of the beam
    ln::LayerMask layer;                    // what the beam sees
    bool active = true;                     // the cycle is running (the animator starts enabled)

    void Start() override;
    void Update() override;

    // Animation events of the cycle (StopGiat is the family's).
    void Giat();
};

}  // namespace game
