#include "game/GameTypes.h"

#include "game/enemies/EnemiesTypes.h"
#include "game/traps/TrapsTypes.h"

namespace game {

void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterEffectsTypes();
    RegisterPlayerTypes();
    RegisterEnemiesTypes();
    RegisterTrapsTypes();
}

}  // namespace game
