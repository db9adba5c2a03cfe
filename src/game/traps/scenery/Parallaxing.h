// A background layer that follows the camera by a fraction: each physics tick its x is where it
// started plus parallaxEffect times the camera's x (0 stays with the world, 1 moves with the
// camera).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class Transform;
}

namespace game {

class Parallaxing : public ln::Behaviour {
    LN_TYPE(Parallaxing, ln::Behaviour)

public:
    ln::Ref<ln::Transform> cam;   // the camera
    float startPos = 0.0f;        // the layer's x at set-up
    float parallaxEffect = 0.0f;  // fraction of the camera's x added to startPos

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
