// The advance of a death wall (TrapWallDead): it moves to the right at `speed` units per second
// on the physics tick, and stands while it is at or past the x of stopAt (optional: the end of the
// chase, before the level's gate). It keeps moving while the ninja is away after a death, so it
// has left the spot where it caught him (and his checkpoint behind it) when he is reborn; its
// reposition 25 units behind him comes 2 s after that.
#pragma once

#include "engine/core/Object.h"
#include "game/traps/hazards/TrapBase.h"

namespace ln {
class Transform;
}

namespace game {

class TrapWallDeadMover : public TrapBase {
    LN_TYPE(TrapWallDeadMover, TrapBase)

public:
    float speed = 4.0f;             // units per second, to the right
    ln::Ref<ln::Transform> stopAt;  // where the chase ends (optional)
    bool stopped = false;           // standing at stopAt

    void FixedUpdate() override;
};

}  // namespace game
