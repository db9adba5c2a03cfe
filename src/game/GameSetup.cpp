#include "game/GameSetup.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/GameTypes.h"

namespace game {

std::string OpenScene(const std::string& scene) {
    if (!ln::SceneManager::Exists(scene) && ln::SceneManager::Exists(kFallbackScene)) {
        ln::Log::Error("no scene '" + scene + "' in this build; opening " + kFallbackScene + " instead");
        ln::SceneManager::LoadScene(kFallbackScene);
        return kFallbackScene;
    }
    ln::SceneManager::LoadScene(scene);
    return scene;
}

ln::GameHooks GameSetup() {
    ln::GameHooks hooks;
    hooks.title = "Lantern Ninja";
    hooks.registerTypes = [] { RegisterGameTypes(); };
    // The levels and screens are the Tiled maps under assets/scenes/, found by name by the
    // engine's loader.
    hooks.defaultScene = kStartScene;
    return hooks;
}

}  // namespace game
