// A checkpoint lantern: the first time the ninja enters its zone it becomes his rebirth point
// (EnterCheckPoint with the lantern's position), its zone switches off and its animation lights
// it ("Hit"). Reaching another checkpoint moves the rebirth point again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class Animator;
}

namespace game {

class Checkpoint : public ln::Behaviour {
    LN_TYPE(Checkpoint, ln::Behaviour)

public:
    ln::Ref<ln::Animator> anim;  // its own, found at set-up
    bool action = false;         // reached already

    void Start() override;
    void OnTriggerEnter2D(ln::Collider2D& other) override;
};

}  // namespace game
