// Drawing costs: a frame of the Sandbox scene (world, HUD canvas, texts) into the headless
// software target; 1,000 sprites through the draw list (sort and batch) into a small target; a
// counter text that changes every frame; and the UI's per-frame layout and pointer routing
// without drawing. Each reports heap allocations per frame (steady state should be none).
#include <benchmark/benchmark.h>

#include "engine/app/EngineTypes.h"
#include "engine/app/SandboxController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/AllocCounter.h"

namespace {

// Runs the frame callback unmeasured until caches settle, then times it and averages the
// allocations made inside the loop. The benchmarks below do their set-up first and pass in just
// the work to be timed.
template <class F>
void Measure(benchmark::State& state, F&& frame) {
    for (int i = 0; i < 30; ++i) frame();  // warm up: textures, glyphs, vectors settle
    const std::uint64_t before = lnbench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    // The count on the right is read before the map entry on the left is created, as C++17 orders
    // assignments, so that entry's own allocation isn't included. The guard avoids dividing by
    // zero.
    state.counters["allocs/frame"] =
        static_cast<double>(lnbench::AllocationCount() - before) / static_cast<double>(frames > 0 ? frames : 1);
}

// The two ranges are the target's width and height. Types and the scene builder are registered,
// and the target opened, before the scene is loaded.
void BM_DrawSandboxFrame(benchmark::State& state) {
    ln::Engine engine;
    ln::RegisterEngineTypes();
    ln::SceneManager::Register("Sandbox", ln::BuildSandboxScene);
    engine.System<ln::InputSystem>();
    engine.System<ln::EventSystem>();
    auto& r = engine.System<ln::Renderer>();
    r.OpenHeadless(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    ln::SceneManager::LoadSceneNow("Sandbox");
    Measure(state, [&] {
        engine.Frame(1.0 / 60.0);
        r.DrawFrame();
    });
    // Both values describe the last frame drawn, not an average.
    state.counters["commands"] = static_cast<double>(r.lastCommandCount());
    state.counters["batches"] = static_cast<double>(r.lastBatchCount());
}
BENCHMARK(BM_DrawSandboxFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void BM_Draw1000Sprites(benchmark::State& state) {
    ln::Engine engine;
    auto& r = engine.System<ln::Renderer>();
    r.OpenHeadless(320, 180);
    ln::GameObject::Create("Cam")->AddComponent<ln::Camera>();
    const char* names[] = {"leo_run_0", "coin_spin_0", "dashsoldier_walk_0", "fx_blood_0"};
    for (int i = 0; i < 1000; ++i) {
        auto* s = ln::GameObject::Create("s")->AddComponent<ln::SpriteRenderer>();
        s->SetSprite(names[i % 4]);
        // Gives 0, 7, 1, 8, 2 and so on, up to 12, so sprites created next to each other differ in
        // order and the draw list has real sorting to do.
        s->sortingOrder = (i * 7) % 13;
        // A grid of 40 columns by 25 rows, from -8 to 7.6 across and -5 to 4.6 up.
        s->transform().SetPosition({static_cast<float>(i % 40) * 0.4f - 8.0f, static_cast<float>(i / 40) * 0.4f - 5.0f, 0});
    }
    // No engine.Frame here: the scene stands still and drawing alone is timed.
    Measure(state, [&] { r.DrawFrame(); });
    state.counters["batches"] = static_cast<double>(r.lastBatchCount());
}
BENCHMARK(BM_Draw1000Sprites)->Unit(benchmark::kMillisecond);

void BM_CountingText(benchmark::State& state) {
    ln::Engine engine;
    auto& r = engine.System<ln::Renderer>();
    r.OpenHeadless(640, 360);
    ln::GameObject* canvas = ln::GameObject::Create("HUD");
    canvas->AddComponent<ln::Canvas>();
    ln::GameObject* go = ln::GameObject::Create("CoinText", &canvas->transform());
    go->AddComponent<ln::RectTransform>()->sizeDelta = {600, 80};
    auto* text = go->AddComponent<ln::Text>();
    text->fontSize = 48;
    long long coins = 0;
    Measure(state, [&] {
        // Any two frames in a row show different numbers, so the text can't be reused from the
        // frame before. The remainder keeps it to seven digits at most.
        coins += 137;
        text->text = ln::FormatN0(coins % 10000000);
        r.DrawFrame();
    });
}
BENCHMARK(BM_CountingText)->Unit(benchmark::kMicrosecond);

// Creates no renderer, so the time is that of the engine's frame with its input and UI.
void BM_UILayoutAndPointers(benchmark::State& state) {
    ln::Engine engine;
    ln::RegisterEngineTypes();
    ln::SceneManager::Register("Sandbox", ln::BuildSandboxScene);
    auto& in = engine.System<ln::InputSystem>();
    engine.System<ln::EventSystem>();
    ln::SceneManager::LoadSceneNow("Sandbox");
    int i = 0;
    Measure(state, [&] {
        // Two fingers: one dragging the joystick, one tapping jump.
        const float x = 150.0f + static_cast<float>(i % 20);
        // Pointer 0 goes down on even frames and up on odd ones, so one press spans two frames,
        // while x runs from 150 to 169 and starts over.
        if (i % 2 == 0) in.PointerDown(0, {150, 150});
        in.PointerMove(0, {x, 150});
        if (i % 2 == 1) in.PointerUp(0, {x, 150});
        engine.Frame(1.0 / 60.0);
        ++i;
    });
}
BENCHMARK(BM_UILayoutAndPointers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
