// The level camera's follower (on the camera tagged "Cam"): follows its target horizontally on
// every physics tick and moves the parallax background layers 6, 7 and 8 with it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class CameraFollowTarget : public ln::Behaviour {
    LN_TYPE(CameraFollowTarget, ln::Behaviour)

public:
    ln::Ref<ln::GameObject> FollowTargetOBJ;  // the ninja, or a gate at the finish
    float FollowSpeed = 5.0f;                  // follow rate per second
    std::vector<ln::Ref<ln::GameObject>> BackgroundROOTS;  // entries 6, 7 and 8 are parallax layers
    float num = 0.95f;                         // parallax factor of layer 6
    bool isGuide = false;                      // while set the camera does not move

    // A level that does not set the target has the camera follow the ninja (its look-ahead point
    // "camTarget" when it has one).
    void Start() override;
    void FixedUpdate() override;
    void SetNoneFollowTargetOBJ();
};

}  // namespace game
