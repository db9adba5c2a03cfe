// A platform (or wall) that travels back and forth between where it starts and MovePosition,
// speed units per second, on the physics tick. In rise mode (landMoving) it bobs 3 units up and
// down at 1 unit per second once delayLandMoving seconds have passed. The ninja rides it through
// his platform root.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

class MovingPlatform : public ln::Behaviour {
    LN_TYPE(MovingPlatform, ln::Behaviour)

public:
    float speed = 0.0f;                     // units per second
    ln::Ref<ln::Transform> MovePosition;    // the far end of the path
    ln::Vec3 StartPosition{}, EndPosition{};  // the two ends, fixed at set-up
    bool OnTheMove = false;                 // heading back to StartPosition
    bool landMoving = false;                // rise mode
    float delayLandMoving = 0.0f;           // rise-mode start delay, seconds

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
