// One untrusted input through the loaders, the way the game meets a file: its text parsed as the
// asset database parses files (nesting bounded), built as a scene or instantiated as a prefab, run
// for a few frames (physics steps included) and torn down. Shared by the libFuzzer targets (fuzz/)
// and the regression test that replays the inputs they once crashed on.
//
// Two worlds:
//   - the fixture world: the data tests' component types and the asset folder tests/data/levels,
//     whose tileset, templates and prefabs the fixture maps name (needs a live Engine set up as
//     the data tests set it up);
//   - the game's world: the engine's and the game's types and the shipped asset folder, with the
//     systems a level runs on (SetUpGameWorld makes it once per process).
#pragma once

#include <cstddef>
#include <cstdint>

namespace ln {
class Engine;
}

namespace lntest {

// The fixture world: the input as a level, then as a prefab.
void LoadUntrusted(const std::uint8_t* data, std::size_t size);

// The game's world, on an engine of its own made once per process (the fuzzers), or on the
// running engine (a test's).
void SetUpGameWorld();
void UseGameWorld(ln::Engine& engine);
// The input as a level beside the shipped ones (scenes/truc/, so "../tilesets/truc.tsj" is found).
bool LoadGameLevel(const std::uint8_t* data, std::size_t size);
// The input as a prefab among the shipped ones (prefabs/; its nested prefabs are the game's).
// Both return whether the input loaded (and ran).
bool LoadGamePrefab(const std::uint8_t* data, std::size_t size);

}  // namespace lntest
