#include "game/GameTypes.h"

namespace game {

void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterEffectsTypes();
    RegisterPlayerTypes();
    RegisterWeaponsTypes();
    RegisterServicesTypes();
}

}  // namespace game
