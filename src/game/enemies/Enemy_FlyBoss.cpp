#include "game/enemies/Enemy_FlyBoss.h"

#include "game/enemies/FlyingEnemyFields.h"

namespace game {

LN_DEFINE_TYPE(Enemy_FlyBoss)

void Enemy_FlyBoss::Describe(ln::TypeBuilder<Enemy_FlyBoss>& t) {
    DescribeFlyer(t, true);
    t.Field("EnemyChildrent", &Enemy_FlyBoss::EnemyChildrent);
}

// The small ones come at the ninja from the four corners of a square around him.
void Enemy_FlyBoss::Split() {
    const ln::GameObject* small = EnemyChildrent.get();
    if (!small) return;
    const ln::Vec3 at = NinjaPosition();
    for (const ln::Vec2 d : {ln::Vec2{-kSplitOffset, -kSplitOffset}, ln::Vec2{kSplitOffset, -kSplitOffset},
                             ln::Vec2{-kSplitOffset, kSplitOffset}, ln::Vec2{kSplitOffset, kSplitOffset}}) {
        ln::GameObject* copy = ln::Instantiate(*small, at + ln::Vec3{d.x, d.y, 0.0f}, 0.0f);
        copy->SetActive(true);
    }
}

}  // namespace game
