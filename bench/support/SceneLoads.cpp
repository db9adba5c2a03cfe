/*
 * Times scene loads for a benchmark and turns the totals into per-load counters. TimeSceneLoads
 * registers the "Empty" scene, runs each iteration as an optional untimed reset followed by a load
 * and one frame, and returns a LoadCounts that the caller hands to ReportLoads while the loaded
 * scene is still active.
 */
#include "support/SceneLoads.h"

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Assets.h"
#include "engine/render/Font.h"
#include "support/AllocCounter.h"

namespace lnbench {

void ForgetEverything(ln::Engine& engine) {
    ln::SceneManager::Register("Empty", [](ln::Scene&, std::string&) { return true; });
    ln::SceneManager::LoadSceneNow("Empty");
    // What is left is kept across loads (the lobby's sound board, the ad glue): they hold clips.
    for (ln::GameObject* go : ln::GameObject::AllObjects()) ln::Destroy(go);
    engine.Frame(1.0 / 60.0);
    // The caches go last, after the scene change, the destroys and a frame, because the objects
    // being removed may still hold clips from them.
    ln::Assets::Clear();
    ln::AnimatorController::Clear();
    ln::AudioClip::Clear();
    ln::Font::ReleaseAll();
}

LoadCounts TimeSceneLoads(benchmark::State& state, ln::Engine& engine, const char* scene, bool cold) {
    ln::SceneManager::Register("Empty", [](ln::Scene&, std::string&) { return true; });
    LoadCounts counts;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            ForgetEverything(engine);
            state.ResumeTiming();
        }
        // Read after the reset, so the reset's allocations stay out of the total.
        const std::uint64_t before = AllocationCount();
        ln::SceneManager::LoadSceneNow(scene);
        engine.Frame(1.0 / 60.0);
        counts.allocations += AllocationCount() - before;
        ++counts.loads;
    }
    return counts;
}

void ReportLoads(benchmark::State& state, const LoadCounts& counts) {
    if (counts.loads == 0) return;
    state.counters["allocs_per_load"] = static_cast<double>(counts.allocations) / static_cast<double>(counts.loads);
    state.counters["objects"] = static_cast<double>(ln::SceneManager::GetActiveScene().objectCount());
}

}  // namespace lnbench
