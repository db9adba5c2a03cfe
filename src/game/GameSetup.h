// The game's hooks into the application: its component types, its scenes and the scene a run
// starts in.
#pragma once

#include "engine/app/Application.h"

namespace game {

ln::GameHooks GameSetup();

// Makes the ads object of the run (the shipped "AdsService" prefab) at the root of the running
// scene when there is none yet; it then keeps itself across scene loads. Every scene load calls
// it, so a run started on any scene has its rewarded videos.
void EnsureAdsService();

}  // namespace game
