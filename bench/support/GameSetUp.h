// The game set up for a benchmark as the headless program sets it up: the engine's and the game's
// types, the shipped assets and scenes, an in-memory profile, the silent audio backend, the local
// video provider, the input and UI systems and a headless renderer of 1280 x 720.
#pragma once

namespace ln {
class Engine;
}

namespace lnbench {

void SetUpGame(ln::Engine& engine);

}  // namespace lnbench
