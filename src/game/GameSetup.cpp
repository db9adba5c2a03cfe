#include "game/GameSetup.h"

#include "game/GameTypes.h"

namespace game {

ln::GameHooks GameSetup() {
    ln::GameHooks hooks;
    hooks.title = "Lantern Ninja";
    hooks.registerTypes = [] { RegisterGameTypes(); };
    // The levels are the Tiled maps under assets/scenes/, found by name by the engine's loader.
    // Until the boot scene and the first levels exist, a run starts on the test level frame.
    hooks.defaultScene = "LevelFrame";
    return hooks;
}

}  // namespace game
