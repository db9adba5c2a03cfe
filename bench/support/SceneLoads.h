// Times loading a scene to its first drawn-less frame, again and again: cold (the previous scene,
// the objects kept across loads and everything loaded dropped first, untimed: see
// ForgetEverything) or warm (assets kept). The scene must already be registered and loadable; an
// "Empty" scene is registered here to leave the level between loads.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace ln {
class Engine;
}

namespace lnbench {

struct LoadCounts {
    std::uint64_t allocations = 0;
    std::int64_t loads = 0;
};

// Leaves the scene for an empty one, destroys the objects kept across loads and drops everything
// a load reads and keeps: the asset database (atlases, tilesets, prefabs, found files), the
// animator controllers, the sound clips and the opened fonts. The next load starts from nothing.
void ForgetEverything(ln::Engine& engine);

LoadCounts TimeSceneLoads(benchmark::State& state, ln::Engine& engine, const char* scene, bool cold);

// Sets allocs_per_load and objects (of the scene loaded last).
void ReportLoads(benchmark::State& state, const LoadCounts& counts);

}  // namespace lnbench
