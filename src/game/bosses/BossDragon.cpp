/*
 * Registers a behaviour whose field and message table is empty.
 */
#include "game/bosses/BossDragon.h"

#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(BossDragon)

void BossDragon::Describe(ln::TypeBuilder<BossDragon>&) {}

}  // namespace game
