// The game set up as the headless program sets it up, for benchmarks that run scenes: the engine's
// and the game's types, the shipped assets, an in-memory profile, the null audio backend, the
// input, UI and rewarded-video systems and a headless renderer that draws nothing unless asked.
#pragma once

namespace ln {
class Engine;
}

namespace lnbench {

void SetUpHeadlessGame(ln::Engine& engine);

}  // namespace lnbench
