// A zone that lets a trap fall: when the ninja enters it, the object of mainTrap (rocks or logs
// waiting out of sight, switched off in the prefab) is switched on and drops, and the zone's own
// object is removed 5 s later (with the pieces still under it). Each falling piece carries
// Trap2Childrent.
#pragma once

#include "engine/core/Object.h"
#include "game/traps/hazards/TrapBase.h"

namespace ln {
class Transform;
}

namespace game {

class Trap2 : public TrapBase {
    LN_TYPE(Trap2, TrapBase)

public:
    // The zone's object is removed this long after it released its trap, seconds.
    static constexpr float kRemoveDelay = 5.0f;

    ln::Ref<ln::Transform> mainTrap;  // optional

    void OnTriggerEnter2D(ln::Collider2D& other) override;
};

}  // namespace game
