// A zone that sends out the flying health dragon when the ninja enters it (once).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class HPFly : public ln::Behaviour {
    LN_TYPE(HPFly, ln::Behaviour)

public:
    ln::Ref<ln::GameObject> Dragon;

    void OnTriggerEnter2D(ln::Collider2D& other) override;
};

}  // namespace game
