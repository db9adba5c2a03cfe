#include "game/GameTypes.h"

namespace game {

void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterEffectsTypes();
    RegisterPlayerTypes();
    RegisterTrapsTypes();
    RegisterWeaponsTypes();
    RegisterServicesTypes();
    RegisterEnemiesTypes();
    RegisterBossesTypes();
    RegisterChallengeTypes();
    RegisterLobbyTypes();
}

}  // namespace game
