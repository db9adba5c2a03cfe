#include "game/GameSetup.h"

#include "game/GameTypes.h"

namespace game {

ln::GameHooks GameSetup() {
    ln::GameHooks hooks;
    hooks.title = "Lantern Ninja";
    hooks.registerTypes = [] { RegisterGameTypes(); };
    // The levels are the Tiled maps under assets/scenes/, found by name by the engine's loader.
    hooks.defaultScene = kStartScene;
    return hooks;
}

}  // namespace game
