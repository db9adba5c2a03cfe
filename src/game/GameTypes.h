// The game's component types, registered by name for prefabs, levels and the console.
#pragma once

namespace game {

// Each folder's table (src/game/<folder>/<Folder>Types.cpp).
void RegisterCoreTypes();
void RegisterEffectsTypes();
void RegisterPlayerTypes();
void RegisterTrapsTypes();
void RegisterWeaponsTypes();
void RegisterServicesTypes();
void RegisterEnemiesTypes();
void RegisterBossesTypes();
void RegisterChallengeTypes();
void RegisterLobbyTypes();
void RegisterShopTypes();
void RegisterTutorialTypes();

// The physics layers the game's data and code name: 8 "Player" (the ninja), 9 "Enemy", 10
// "Ground", 11 "Monster" (the flyers and creatures), 17 "Disguise" (the disguised ninja). Prefabs write their layer masks with these names,
// so they load wherever a prefab is made, in a level or not; every level names them the same.
void NameGameLayers();

// All of them, and the game's layer names.
void RegisterGameTypes();

}  // namespace game
