#include "game/enemies/WolfEnemy.h"

#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(WolfEnemy)

// Everything is EnemyBase's.
void WolfEnemy::Describe(ln::TypeBuilder<WolfEnemy>&) {}

}  // namespace game
