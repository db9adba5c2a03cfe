/*
 * Runs twelve per-folder registration functions in a fixed order, then names five physics layers,
 * so one call to RegisterGameTypes sets up both.
 */
#include "game/GameTypes.h"

#include "engine/physics/LayerMask.h"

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
    RegisterShopTypes();
    RegisterTutorialTypes();
    NameGameLayers();
}

void NameGameLayers() {
    // The first argument is a layer index, not a mask value.
    ln::LayerMask::SetLayerName(8, "Player");
    ln::LayerMask::SetLayerName(9, "Enemy");
    ln::LayerMask::SetLayerName(10, "Ground");
    ln::LayerMask::SetLayerName(11, "Monster");
    ln::LayerMask::SetLayerName(17, "Disguise");
}

}  // namespace game
