// The component types of the traps and level objects, registered by name.
#include "engine/core/Type.h"
#include "game/GameTypes.h"
#include "game/traps/CarryAlong.h"
#include "game/traps/MovingPlatform.h"

namespace game {

void RegisterTrapsTypes() {
    ln::Types::Register<MovingPlatform>();
    ln::Types::Register<CarryAlong>();
}

}  // namespace game
