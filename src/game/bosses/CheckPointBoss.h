// The boss area's checkpoint: the first time the ninja enters it, the boss floor and the boss
// health display are switched on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class Transform;
}

namespace game {

class CheckPointBoss : public ln::Behaviour {
    LN_TYPE(CheckPointBoss, ln::Behaviour)

public:
    ln::Ref<ln::Transform> bossPlatform;  // the boss floor
    ln::Ref<ln::Transform> mauBoss;       // the boss health display
    bool action = false;                  // reached already

    void OnTriggerEnter2D(ln::Collider2D& other) override;
};

}  // namespace game
