// Turns its object slowly about its own up (y) axis, 7 degrees per second, while rotate is set
// (it is set at set-up). The plane shows a turn about y as the object's width swinging with the
// cosine of the angle, so the x scale follows it.
#pragma once

#include "engine/core/Component.h"

namespace game {

class RotateObject : public ln::Behaviour {
    LN_TYPE(RotateObject, ln::Behaviour)

public:
    static constexpr float kDegreesPerSecond = 7.0f;

    bool rotate = true;  // spin on

    void Start() override;
    void Update() override;

private:
    float angle_ = 0.0f;       // degrees turned about y
    float baseScaleX_ = 1.0f;  // the x scale facing the camera
};

}  // namespace game
