// The wolf: a base soldier as it stands (chase, bite on "AnimEventAttack", the same hits and
// death).
#pragma once

#include "game/enemies/EnemyBase.h"

namespace game {

class WolfEnemy : public EnemyBase {
    LN_TYPE(WolfEnemy, EnemyBase)
};

}  // namespace game
