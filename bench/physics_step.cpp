// One physics step of a level-sized world, through the engine's physics layer and as the same
// world built straight on Box2D, in one run: terrain of 600 one-unit tiles merged into 16 chains,
// 60 dynamic bodies walking back and forth over it, 150 trigger zones they pass through, and 200
// ray casts a step (50 walkers cast 4 each). Reports the cost of a step and the heap allocations
// per step once the world has settled (the target is none; Box2D's own pools are not counted).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/AllocCounter.h"

namespace {

// The limits below are shared by both worlds, so changing one alters the engine run and the plain
// Box2D run alike.
constexpr int kBodies = 60;
constexpr int kCasters = 50;
constexpr int kRaysPerCaster = 4;
constexpr int kTriggers = 150;
// 300 steps take the raw world through three turns (at steps 100, 200 and 300), so the first drop
// to the ground and growing buffers stay out of the measurement.
constexpr int kWarmupSteps = 300;
constexpr int kFlipEvery = 100;  // steps between turns of a walker
constexpr int kTerrainLayer = 9;

// ---- the level, as plain geometry both worlds are built from ----

struct Level {
    std::vector<std::vector<b2Vec2>> loops;  // closed outlines, counter-clockwise
    std::vector<b2Vec2> bodies;
    std::vector<b2Vec2> triggers;
    int tiles = 0;
};

// A run of tiles [x0, x0 + n) x [y0, y0 + rows) outlined with a vertex at every tile corner, as a
// tile merger that does not simplify straight runs would leave it.
void AddRun(Level& level, int x0, int n, int y0, int rows) {
    std::vector<b2Vec2> loop;
    for (int i = 0; i <= n; ++i) loop.push_back({static_cast<float>(x0 + i), static_cast<float>(y0)});
    for (int j = 1; j <= rows; ++j) loop.push_back({static_cast<float>(x0 + n), static_cast<float>(y0 + j)});
    for (int i = n - 1; i >= 0; --i) loop.push_back({static_cast<float>(x0 + i), static_cast<float>(y0 + rows)});
    for (int j = rows - 1; j >= 1; --j) loop.push_back({static_cast<float>(x0), static_cast<float>(y0 + j)});
    level.loops.push_back(std::move(loop));
    level.tiles += n * rows;
}

Level MakeLevel() {
    Level level;
    // Ground: 250 columns two tiles deep with five pits (500 tiles in 6 runs).
    const int runs[6][2] = {{0, 40}, {43, 40}, {86, 42}, {131, 42}, {176, 40}, {219, 46}};
    // With y0 = -2 and two rows the ground's top lies at y = 0. The runs leave gaps of three
    // units, the first from x = 40 to 43.
    for (const auto& r : runs) AddRun(level, r[0], r[1], -2, 2);
    // Ten floating platforms of ten tiles (100 tiles).
    for (int p = 0; p < 10; ++p) AddRun(level, 8 + p * 25, 10, 4, 1);
    // Bodies are 1.6 high, so a centre at y = 1.5 starts them 0.7 above the ground and they drop
    // during the warm-up.
    for (int i = 0; i < kBodies; ++i) level.bodies.push_back({2.0f + static_cast<float>(i) * 4.3f, 1.5f});
    // Centres cycle through y = 0.6, 1.0 and 1.4. A walker standing on the ground covers y = 0 to
    // 1.6, so it meets zones at all three heights.
    for (int i = 0; i < kTriggers; ++i)
        level.triggers.push_back({1.0f + static_cast<float>(i) * 1.7f, 0.6f + static_cast<float>(i % 3) * 0.4f});
    return level;
}

// ---- through the engine ----

int g_triggerEvents = 0;

// The engine-side counterpart of the step lambda in BM_RawBox2DStep: each walker keeps its own
// step count and direction, and the velocities and rays must stay equal in both for the timings to
// compare.
class Walker : public ln::Behaviour {
    LN_TYPE(Walker, ln::Behaviour)
public:
    int index = 0;
    bool caster = false;
    // A bit mask, not a layer number: layer 9 becomes 512, the same bit the raw world puts in
    // categoryBits.
    int mask = 1 << kTerrainLayer;
    int steps = 0;
    float dir = 1.0f;
    ln::Rigidbody2D* body = nullptr;

    // Looked up once and kept, so FixedUpdate doesn't pay for a component search on each step.
    void Start() override { body = GetComponent<ln::Rigidbody2D>(); }
    void FixedUpdate() override {
        // The count is raised before the test, so the first turn comes on step 100, not on step 0.
        if (++steps % kFlipEvery == 0) dir = -dir;
        body->SetVelocityX(dir * 3.0f);
        if (!caster) return;
        const ln::Vec2 p = body->position();
        int hits = 0;
        // Each result is reduced to 0 or 1. The rays look down, ahead, down from a point 0.6
        // ahead, and far ahead at a slight upward slant.
        hits += static_cast<bool>(ln::Physics2D::Raycast(p, {0, -1}, 2.0f, mask));
        hits += static_cast<bool>(ln::Physics2D::Raycast(p, {dir, 0}, 1.0f, mask));
        hits += static_cast<bool>(ln::Physics2D::Raycast(p + ln::Vec2{dir * 0.6f, 0}, {0, -1}, 2.5f, mask));
        hits += static_cast<bool>(ln::Physics2D::Raycast(p, {dir, 0.2f}, 6.0f, mask));
        // Keeps the compiler from treating the ray results as unused.
        benchmark::DoNotOptimize(hits);
    }
    void OnTriggerEnter2D(ln::Collider2D&) override { ++g_triggerEvents; }
    void OnTriggerExit2D(ln::Collider2D&) override { ++g_triggerEvents; }
};
LN_DEFINE_TYPE(Walker)
void Walker::Describe(ln::TypeBuilder<Walker>& t) { t.Field("index", &Walker::index); }

// Builds the level in the same order as the raw world: terrain, zones, walkers.
void BuildEngineWorld(const Level& level) {
    for (const auto& loop : level.loops) {
        ln::GameObject* go = ln::GameObject::Create("Terrain");
        go->SetLayer(kTerrainLayer);
        std::vector<ln::Vec2> pts;
        for (const b2Vec2& v : loop) pts.push_back({v.x, v.y});
        pts.push_back(pts.front());  // a repeated first point closes the line
        go->AddComponent<ln::EdgeCollider2D>()->SetPoints(pts);
    }
    for (std::size_t i = 0; i < level.triggers.size(); ++i) {
        ln::GameObject* go = ln::GameObject::Create("Zone");
        go->transform().SetPosition(ln::Vec2{level.triggers[i].x, level.triggers[i].y});
        auto* box = go->AddComponent<ln::BoxCollider2D>();
        // Full width and height; the raw world's SetAsBox takes half extents, hence 0.25 there.
        box->SetSize({0.5f, 0.5f});
        box->SetIsTrigger(true);
    }
    for (std::size_t i = 0; i < level.bodies.size(); ++i) {
        ln::GameObject* go = ln::GameObject::Create("Walker");
        go->transform().SetPosition(ln::Vec2{level.bodies[i].x, level.bodies[i].y});
        auto* rb = go->AddComponent<ln::Rigidbody2D>();
        rb->SetFreezeRotation(true);
        go->AddComponent<ln::BoxCollider2D>()->SetSize({0.8f, 1.6f});
        // Added after the Rigidbody2D, which Walker::Start looks up on the same object.
        auto* w = go->AddComponent<Walker>();
        w->index = static_cast<int>(i);
        w->caster = static_cast<int>(i) < kCasters;
    }
}

// The library may call this several times with different iteration counts, and each call builds
// and warms up a new world.
void BM_EngineStep(benchmark::State& state) {
    ln::Engine engine;
    const Level level = MakeLevel();
    BuildEngineWorld(level);
    for (int i = 0; i < kWarmupSteps; ++i) engine.Frame(ln::TimeState::kFixedDelta);

    // Cleared after the warm-up, so the counter covers just the measured steps.
    g_triggerEvents = 0;
    const std::uint64_t before = lnbench::AllocationCount();
    std::int64_t steps = 0;
    for (auto _ : state) {
        engine.Frame(ln::TimeState::kFixedDelta);  // exactly one physics tick
        ++steps;
    }
    // Read before the counters are filled, because adding entries to that map allocates too.
    const std::uint64_t allocs = lnbench::AllocationCount() - before;
    state.counters["allocs_per_step"] = static_cast<double>(allocs) / static_cast<double>(steps);
    state.counters["trigger_events_per_step"] = static_cast<double>(g_triggerEvents) / static_cast<double>(steps);
    state.counters["tiles"] = level.tiles;
    state.counters["chains"] = static_cast<double>(level.loops.size());
}
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMicrosecond);

// ---- straight on Box2D ----

struct Closest final : b2RayCastCallback {
    b2Fixture* hit = nullptr;
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
        if (f->IsSensor() || f->GetFilterData().categoryBits != (1u << kTerrainLayer)) return -1.0f;
        hit = f;
        return fraction;
    }
};

void BM_RawBox2DStep(benchmark::State& state) {
    const Level level = MakeLevel();
    b2World world({0.0f, -9.81f});
    for (const auto& loop : level.loops) {
        // A default b2BodyDef is a static body, which suits terrain and zones.
        b2BodyDef def;
        b2Body* b = world.CreateBody(&def);
        b2ChainShape chain;
        // CreateLoop joins the last vertex back to the first itself; the engine's edge collider
        // needs the repeated point instead.
        chain.CreateLoop(loop.data(), static_cast<int32>(loop.size()));
        b2FixtureDef fd;
        fd.shape = &chain;
        fd.friction = 0.4f;
        fd.filter.categoryBits = 1u << kTerrainLayer;
        // CreateFixture clones the shape, so the chain may go out of scope after this.
        b->CreateFixture(&fd);
    }
    for (const b2Vec2& p : level.triggers) {
        b2BodyDef def;
        def.position = p;
        b2Body* b = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(0.25f, 0.25f);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.isSensor = true;
        b->CreateFixture(&fd);
    }
    std::vector<b2Body*> bodies;
    for (const b2Vec2& p : level.bodies) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = p;
        def.fixedRotation = true;
        def.angularDamping = 0.05f;
        b2Body* b = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(0.4f, 0.8f);
        b2FixtureDef fd;
        fd.shape = &box;
        // Density gives the body its mass: 0.8 * 1.6 * 1.0 = 1.28.
        fd.density = 1.0f;
        fd.friction = 0.4f;
        b->CreateFixture(&fd);
        bodies.push_back(b);
    }
    int steps = 0;
    float dir = 1.0f;
    // One step for all bodies, used by both the warm-up and the timed loop. The direction is
    // shared here, since every walker turns on the same step.
    auto step = [&] {
        if (++steps % kFlipEvery == 0) dir = -dir;
        int hits = 0;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            b2Body* b = bodies[i];
            // The vertical speed is kept, so gravity still acts on the walker.
            b->SetLinearVelocity({dir * 3.0f, b->GetLinearVelocity().y});
            if (static_cast<int>(i) >= kCasters) continue;
            const b2Vec2 p = b->GetPosition();
            // RayCast takes end points rather than a direction and a length. The vector (dir, 0.2)
            // is sqrt(1.04), about 1.02, long, so the factor 6 / sqrt(1.04) makes the last ray
            // exactly 6 units.
            const b2Vec2 ends[kRaysPerCaster][2] = {{p, p + b2Vec2(0, -2)},
                                                    {p, p + b2Vec2(dir, 0)},
                                                    {p + b2Vec2(dir * 0.6f, 0), p + b2Vec2(dir * 0.6f, -2.5f)},
                                                    {p, p + 6.0f / std::sqrt(1.04f) * b2Vec2(dir, 0.2f)}};
            for (const auto& e : ends) {
                Closest cb;
                world.RayCast(&cb, e[0], e[1]);
                hits += cb.hit != nullptr;
            }
        }
        benchmark::DoNotOptimize(hits);
        // Steps of 0.02 s with 8 velocity and 3 position iterations: 100 steps at speed 3 are
        // about 6 units between turns.
        world.Step(0.02f, 8, 3);
    };
    for (int i = 0; i < kWarmupSteps; ++i) step();

    const std::uint64_t before = lnbench::AllocationCount();
    std::int64_t n = 0;
    for (auto _ : state) {
        step();
        ++n;
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(lnbench::AllocationCount() - before) / static_cast<double>(n);
}
BENCHMARK(BM_RawBox2DStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
