// The large flyer: wakes within 13 units of the ninja, homes in on him and stings him by touch.
// Only a stomp kills it, and it splits: four copies of EnemyChildrent appear at the corners of a
// 4 x 4 square centred on the ninja.
#pragma once

#include "game/enemies/FlyingEnemy.h"

namespace game {

class Enemy_FlyBoss : public FlyingEnemy {
    LN_TYPE(Enemy_FlyBoss, FlyingEnemy)

public:
    static constexpr float kSplitOffset = 2.0f;  // the small ones' offsets from the ninja, x and y

    Enemy_FlyBoss() { AwakeDistance = 13.0f; }

    ln::Ref<ln::GameObject> EnemyChildrent;  // the small flyer it splits into (an inactive template)

protected:
    void Split() override;
};

}  // namespace game
