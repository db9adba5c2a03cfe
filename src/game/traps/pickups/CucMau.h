// The health pickup the dragon drops: it falls, and its animation starts with its first contact
// (its state machine stays disabled until then). Picked up by the ninja's sensor by its tag "Soul".
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class Animator;
}

namespace game {

class CucMau : public ln::Behaviour {
    LN_TYPE(CucMau, ln::Behaviour)

public:
    ln::Ref<ln::Animator> anim;  // its own, found at set-up
    bool action = false;         // the animation has been started

    void Start() override;
    void OnCollisionEnter2D(const ln::Collision2D& collision) override;
};

}  // namespace game
