#include "game/GameTypes.h"

namespace game {

void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterEffectsTypes();
    RegisterPlayerTypes();
    RegisterEnemiesTypes();
    RegisterTrapsTypes();
}

}  // namespace game
