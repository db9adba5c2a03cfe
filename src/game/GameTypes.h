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

// All of them.
void RegisterGameTypes();

}  // namespace game
