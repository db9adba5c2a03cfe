/*
 * Registers the flyer's fields and messages, and makes a hit report the kill before removing the
 * flyer.
 */
#include "game/enemies/Enemy_FlyA.h"

#include "game/enemies/FlyingEnemyFields.h"

namespace game {

LN_DEFINE_TYPE(Enemy_FlyA)

void Enemy_FlyA::Describe(ln::TypeBuilder<Enemy_FlyA>& t) {
    DescribeFlyer(t, true);
    t.Message("Hit", &Enemy_FlyA::Hit);
}

void Enemy_FlyA::Hit(ln::Vec2) {
    ReportKill();
    ln::Destroy(&gameObject());
}

}  // namespace game
