// A level prop that watches the ninja: asleep beyond 35 units, otherwise animated and facing him.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ln {
class Animator;
}

namespace game {

class DuocAnimation : public ln::Behaviour {
    LN_TYPE(DuocAnimation, ln::Behaviour)

public:
    ln::Ref<ln::GameObject> player;   // the object tagged "Player"
    bool active = false;              // not used
    ln::Vec3 MyOriginalScale{1, 1, 1};
    ln::Ref<ln::Animator> animator;   // the visual's state machine
    bool isDuoc2 = false;

    void Start() override;
    void Update() override;
};

}  // namespace game
