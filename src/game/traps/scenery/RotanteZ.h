// Spins its object about its own forward (z) axis, speed degrees per second.
#pragma once

#include "engine/core/Component.h"

namespace game {

class RotanteZ : public ln::Behaviour {
    LN_TYPE(RotanteZ, ln::Behaviour)

public:
    float speed = 0.0f;  // degrees per second, counter-clockwise

    void Update() override;
};

}  // namespace game
