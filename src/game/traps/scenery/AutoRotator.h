// Spins its object about z, RotationSpeed degrees per second (saws, wheels).
#pragma once

#include "engine/core/Component.h"

namespace game {

class AutoRotator : public ln::Behaviour {
    LN_TYPE(AutoRotator, ln::Behaviour)

public:
    float RotationSpeed = 0.0f;  // degrees per second, counter-clockwise

    void Update() override;
};

}  // namespace game
