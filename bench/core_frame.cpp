// One frame of 1,000 objects, each with one behaviour doing a little work in Update and
// FixedUpdate: the cost of the engine's frame loop and its heap allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "support/AllocCounter.h"

namespace {

class Drifter : public ln::Behaviour {
    LN_TYPE(Drifter, ln::Behaviour)
public:
    float speed = 1.0f;
    float velocity = 0.0f;
    void FixedUpdate() override { velocity += speed * ln::Time::fixedDeltaTime(); }
    void Update() override {
        ln::Vec3 p = transform().localPosition();
        p.x += velocity * ln::Time::deltaTime();
        transform().SetLocalPosition(p);
    }
};
LN_DEFINE_TYPE(Drifter)
void Drifter::Describe(ln::TypeBuilder<Drifter>& t) { t.Field("speed", &Drifter::speed); }

void BM_Frame1000Objects(benchmark::State& state) {
    ln::Engine engine;
    for (int i = 0; i < 1000; ++i) ln::GameObject::Create("obj")->AddComponent<Drifter>();
    for (int i = 0; i < 120; ++i) engine.Frame(1.0 / 60.0);  // warm up: Starts run, vectors settle

    const std::uint64_t before = lnbench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine.Frame(1.0 / 60.0);
        ++frames;
    }
    const std::uint64_t allocs = lnbench::AllocationCount() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["behaviours"] = static_cast<double>(engine.behaviourCount());
}
BENCHMARK(BM_Frame1000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
