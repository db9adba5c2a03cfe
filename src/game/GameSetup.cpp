#include "game/GameSetup.h"

#include "game/GameTypes.h"

namespace game {

ln::GameHooks GameSetup() {
    ln::GameHooks hooks;
    hooks.title = "Lantern Ninja";
    hooks.registerTypes = [] { RegisterGameTypes(); };
    // The levels are the Tiled maps under assets/scenes/, found by name by the engine's loader.
    // (No default scene yet: a run without --scene opens the engine's sandbox.)
    hooks.defaultScene = "";
    return hooks;
}

}  // namespace game
