// The advance of a death wall (TrapWallDead): it moves to the right at `speed` units per second
// on the physics tick, stands still while the wall waits for a reposition (after the ninja's
// death, or when he got away), and stops for good once it reaches the x of stopAt (optional: the
// end of the chase, before the level's gate).
#pragma once

#include "engine/core/Object.h"
#include "game/traps/hazards/TrapBase.h"

namespace ln {
class Transform;
}

namespace game {

class TrapWallDead;

class TrapWallDeadMover : public TrapBase {
    LN_TYPE(TrapWallDeadMover, TrapBase)

public:
    float speed = 4.0f;             // units per second, to the right
    ln::Ref<ln::Transform> stopAt;  // where the chase ends (optional)
    bool stopped = false;           // reached stopAt

    void Awake() override;
    void FixedUpdate() override;

private:
    ln::Ref<TrapWallDead> wall_;
};

}  // namespace game
