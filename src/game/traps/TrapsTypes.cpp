#include "game/traps/TrapsTypes.h"

#include "engine/core/Type.h"
#include "game/traps/MovingPlatform.h"

namespace game {

void RegisterTrapsTypes() { ln::Types::Register<MovingPlatform>(); }

}  // namespace game
