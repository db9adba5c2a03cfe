// Destroys its object `lifetime` seconds after it starts (bombs, temporary copies).
#pragma once

#include "engine/core/Component.h"

namespace game {

class Destroy : public ln::Behaviour {
    LN_TYPE(Destroy, ln::Behaviour)

public:
    float lifetime = 2.0f;

    void Start() override;
};

}  // namespace game
