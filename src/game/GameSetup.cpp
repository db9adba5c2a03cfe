#include "game/GameSetup.h"

#include "game/GameTypes.h"

namespace game {

ln::GameHooks GameSetup() {
    ln::GameHooks hooks;
    hooks.title = "Lantern Ninja";
    hooks.registerTypes = [] { RegisterGameTypes(); };
    // The levels are the Tiled maps under assets/scenes/, found by name by the engine's loader.
    // Until the boot scene, the lobby and the level map exist, a run starts on the grove's first
    // level.
    hooks.defaultScene = "Truc3";
    return hooks;
}

}  // namespace game
