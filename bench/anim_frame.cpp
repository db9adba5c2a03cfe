// One frame of 500 animators (the example hero controller: sprite frames on a child, footstep
// events, parameter changes that switch states) and 1,000 running tweens (moves, fades, value
// tweens with callbacks, endless yoyos): the cost of the Animate and Tween phases and the heap
// allocations per frame in steady state.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "support/AllocCounter.h"

namespace {

// Receives the run clip's footstep events.
class Feet : public ln::Behaviour {
    LN_TYPE(Feet, ln::Behaviour)
public:
    int steps = 0;
    void Step() { ++steps; }
};
LN_DEFINE_TYPE(Feet)
void Feet::Describe(ln::TypeBuilder<Feet>& t) { t.Message("Step", &Feet::Step).Message("ShowGhost", &Feet::Step); }

// Changes its animator's parameters now and then, as a controller would.
class Driver : public ln::Behaviour {
    LN_TYPE(Driver, ln::Behaviour)
public:
    ln::Animator* animator = nullptr;
    int phase = 0;
    void Update() override {
        ++phase;
        animator->SetFloat("Speed", (phase / 90) % 2 ? 3.0f : 0.0f);
        if (phase % 150 == 0) animator->SetTrigger("Fi");
    }
};
LN_DEFINE_TYPE(Driver)
void Driver::Describe(ln::TypeBuilder<Driver>&) {}

void Build(int animators, int tweens) {
    for (int i = 0; i < animators; ++i) {
        ln::GameObject* go = ln::GameObject::Create("Ninja");
        ln::GameObject::Create("Sprite", &go->transform())->AddComponent<ln::SpriteRenderer>();
        go->AddComponent<Feet>();
        auto* a = go->AddComponent<ln::Animator>();
        a->SetRuntimeAnimatorController("example_ninja");
        auto* d = go->AddComponent<Driver>();
        d->animator = a;
        d->phase = i;  // spread the state changes over frames
    }
    [[maybe_unused]] static float sink = 0.0f;  // the value tweens write somewhere
    for (int i = 0; i < tweens; ++i) {
        ln::GameObject* go = ln::GameObject::Create("Tweened");
        switch (i % 4) {
            case 0: ln::Tweens::Move(go->transform(), {5, 2, 0}, 2.0f).SetLoops(-1, ln::LoopType::Yoyo); break;
            case 1: {
                auto* r = go->AddComponent<ln::SpriteRenderer>();
                ln::Tweens::Fade(*r, 0.0f, 1.5f).SetLoops(-1, ln::LoopType::Yoyo).SetEase(ln::Ease::InOutSine);
                break;
            }
            case 2: ln::Tweens::Value(0.0f, 100.0f, 3.0f, [](float v) { sink += v; }).SetLoops(-1, ln::LoopType::Restart).SetTarget(go); break;
            default: ln::Tweens::Scale(go->transform(), 1.5f, 0.8f).SetLoops(-1, ln::LoopType::Yoyo).SetEase(ln::Ease::OutElastic); break;
        }
    }
}

void BM_Frame500AnimatorsAnd1000Tweens(benchmark::State& state) {
    ln::Log::SetEcho(false);
    ln::Engine engine;
    Build(500, 1000);
    for (int i = 0; i < 600; ++i) engine.Frame(1.0 / 60.0);  // warm up: every state visited, vectors settled

    const std::uint64_t before = lnbench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine.Frame(1.0 / 60.0);
        ++frames;
    }
    const std::uint64_t allocs = lnbench::AllocationCount() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["tweens"] = static_cast<double>(ln::Tweens::ActiveCount());
}
BENCHMARK(BM_Frame500AnimatorsAnd1000Tweens)->Unit(benchmark::kMicrosecond);

// The same scene without animators and tweens: what the rest of the frame costs.
void BM_FrameBaselineSameObjects(benchmark::State& state) {
    ln::Log::SetEcho(false);
    ln::Engine engine;
    for (int i = 0; i < 500; ++i) {
        ln::GameObject* go = ln::GameObject::Create("Ninja");
        ln::GameObject::Create("Sprite", &go->transform())->AddComponent<ln::SpriteRenderer>();
    }
    for (int i = 0; i < 1000; ++i) ln::GameObject::Create("Tweened");
    for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60.0);
    for (auto _ : state) engine.Frame(1.0 / 60.0);
}
BENCHMARK(BM_FrameBaselineSameObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
