// The level camera's follower (on the camera tagged "Cam"): follows its target horizontally on
// every physics tick and moves the parallax background layers 6, 7 and 8 with it. The view never
// shows past the level's camera bounds (the scene settings' cameraBounds, by default the whole
// level): at the start, after a restart or a rebirth near the level's edge the camera stops at
// the edge instead of showing the void beyond it. The follower and its layers are drawn smoothly
// between the ticks (each carries a TransformInterpolator, added at start when the rig has none).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class Camera;
}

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
    // "camTarget" when it has one). The camera starts inside the level's bounds.
    void Start() override;
    void FixedUpdate() override;
    void SetNoneFollowTargetOBJ();

    // The nearest x to `x` at which the view stays inside the level's camera bounds; x itself
    // when the scene sets none or has no camera.
    float ClampToBounds(float x) const;

private:
    ln::Camera* ViewCamera() const;
};

}  // namespace game
