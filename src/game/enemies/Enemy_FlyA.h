// The small flyer: a flying insect that wakes within 13 units of the ninja, homes in on him and
// stings him by touch; a stomp kills it, and so does a shuriken (Hit), at once.
#pragma once

#include "game/enemies/FlyingEnemy.h"

namespace game {

class Enemy_FlyA : public FlyingEnemy {
    LN_TYPE(Enemy_FlyA, FlyingEnemy)

public:
    Enemy_FlyA() { AwakeDistance = 13.0f; }

    // The kill reported and the flyer removed at once. There is no dead check: a shuriken that
    // finds a stomped flyer before its iDied reports the kill in its place (removing the flyer
    // drops the pending iDied).
    void Hit(ln::Vec2 p);
};

}  // namespace game
