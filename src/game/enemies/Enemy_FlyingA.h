// The moth: a flying insect that wakes within 10 units of the ninja, homes in on him and stings
// him by touch. Only a stomp kills it: shurikens, the dash and explosions pass it by.
#pragma once

#include "game/enemies/FlyingEnemy.h"

namespace game {

class Enemy_FlyingA : public FlyingEnemy {
    LN_TYPE(Enemy_FlyingA, FlyingEnemy)

public:
    Enemy_FlyingA() { AwakeDistance = 10.0f; }

protected:
    bool KeepsPlayerObject() const override { return false; }
};

}  // namespace game
