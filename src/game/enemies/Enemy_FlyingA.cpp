/*
 * Registers the flyer fields without player, in step with KeepsPlayerObject returning false.
 */
#include "game/enemies/Enemy_FlyingA.h"

#include "game/enemies/FlyingEnemyFields.h"

namespace game {

LN_DEFINE_TYPE(Enemy_FlyingA)

void Enemy_FlyingA::Describe(ln::TypeBuilder<Enemy_FlyingA>& t) { DescribeFlyer(t, false); }

}  // namespace game
