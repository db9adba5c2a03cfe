#include "game/GameSetup.h"

#include "engine/core/Scene.h"
#include "engine/data/Prefabs.h"
#include "game/GameTypes.h"
#include "game/services/AdCreator.h"

namespace game {

void EnsureAdsService() {
    if (!AdCreator::Instance()) ln::Prefabs::Instantiate("AdsService");
}

ln::GameHooks GameSetup() {
    ln::GameHooks hooks;
    hooks.title = "Lantern Ninja";
    hooks.registerTypes = [] { RegisterGameTypes(); };
    // The levels are the Tiled maps under assets/scenes/, found by name by the engine's loader.
    // The ads object is made once, at the root, by the first scene of a run (it must be a root
    // object to be kept across loads, which an object placed in a level never is).
    hooks.registerScenes = [] { ln::SceneManager::AddLoadedListener([](ln::Scene&) { EnsureAdsService(); }); };
    // Until the boot scene and the first levels exist, a run starts on the test level frame.
    hooks.defaultScene = "LevelFrame";
    return hooks;
}

}  // namespace game
