// Particle systems: emission by rate and burst, lifetimes, isAlive with children, stop actions,
// simulation spaces, gravity, colour and size over life, determinism and the data codecs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/ParticleSystems.h"
#include "engine/render/DrawList.h"
#include "support/EngineFixture.h"

namespace {

using ln::ParticleSystem;

// Fixture that advances the engine in equal steps and builds one-shot systems whose counts and
// ages can be worked out by hand.
class ParticleSystemTest : public lntest::EngineTest {
protected:
    // A power of two, so sums of steps are exact in binary and times such as 0.25 or 0.5 fall on a
    // frame boundary without rounding.
    static constexpr double kStep = 1.0 / 16.0;
    // Adding 0.5 rounds to the nearest whole number of frames: 0.375 s is 6 frames. Less than half
    // a step gives none.
    void Step(double seconds) { Frames(static_cast<int>(seconds / kStep + 0.5), kStep); }

    // A one-shot burst: no rate, `count` particles at time 0, each living `life` seconds.
    static ParticleSystem* Burst(ln::GameObject* go, int count, float life) {
        auto* p = go->AddComponent<ParticleSystem>();
        // A new system starts playing on awake, so it is stopped and emptied before it is set up.
        // The caller has to call Play once its own settings are in place.
        p->Stop(false, true);
        p->looping = false;
        p->duration = 0.25f;
        p->rateOverTime = 0.0f;
        p->bursts = {{0.0f, count}};
        p->startLifetime = life;
        return p;
    }
};

TEST_F(ParticleSystemTest, IsAliveGoesFalseAfterTheLastParticleAndTheChildrens) {
    ln::GameObject* root = ln::GameObject::Create("fx");
    ln::GameObject* child = ln::GameObject::Create("sparks", &root->transform());
    ParticleSystem* parent = Burst(root, 5, 0.5f);
    ParticleSystem* kid = Burst(child, 3, 1.5f);
    parent->Play();  // with children
    EXPECT_TRUE(kid->isPlaying());
    Step(kStep);
    EXPECT_EQ(parent->particleCount(), 5);
    EXPECT_EQ(kid->particleCount(), 3);
    // Now at 0.3125 s, past the duration of 0.25 s but short of the 0.5 s lifetime: emission is
    // over while the particles live on.
    Step(0.25);
    EXPECT_FALSE(parent->isPlaying()) << "a non-looping system stops emitting after its duration";
    EXPECT_TRUE(parent->isAlive());
    Step(0.375);  // 0.6875 s: the parent's particles (0.5 s) are gone, the child's (1.5 s) live
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_FALSE(parent->isAlive(false));
    EXPECT_TRUE(parent->isAlive()) << "a child still has particles";
    // 1.6875 s in total, past the child's lifetime of 1.5 s.
    Step(1.0);
    EXPECT_FALSE(kid->isAlive());
    EXPECT_FALSE(parent->isAlive());
}

TEST_F(ParticleSystemTest, StopActionsRemoveTheEffectOnceEverythingDied) {
    ln::GameObject* a = ln::GameObject::Create("destroyed");
    ln::GameObject* b = ln::GameObject::Create("disabled");
    ParticleSystem* pa = Burst(a, 2, 0.5f);
    ParticleSystem* pb = Burst(b, 2, 0.5f);
    ln::GameObject* child = ln::GameObject::Create("trail", &a->transform());
    // The child does not start by itself; it plays because Play on the parent includes the
    // children.
    Burst(child, 1, 1.0f)->playOnAwake = false;
    pa->stopAction = ln::ParticleStopAction::Destroy;
    pb->stopAction = ln::ParticleStopAction::Disable;
    // A Ref turns false once its object is destroyed, so it can be tested after the removal, when
    // the raw pointer must no longer be used.
    ln::Ref<ln::GameObject> ra = a;
    pa->Play();
    pb->Play();
    // At 0.75 s the particles of both systems (0.5 s) are gone. The second has no children and is
    // disabled at once; the first waits for its child's particle, which lives 1 s.
    Step(0.75);
    EXPECT_TRUE(ra) << "the child's particle still lives";
    EXPECT_FALSE(b->activeSelf());
    Step(0.5);
    EXPECT_FALSE(ra);
}

TEST_F(ParticleSystemTest, RateAndBurstsRepeatEachCycleWhileLooping) {
    ln::GameObject* go = ln::GameObject::Create("rain");
    auto* p = go->AddComponent<ParticleSystem>();  // plays on awake
    p->duration = 1.0f;
    p->rateOverTime = 20.0f;
    p->bursts = {{0.5f, 7}};
    p->startLifetime = 100.0f;
    // Two full cycles of 1 s, each with 20 particles from the rate and 7 from the burst, 54 in
    // all. The lifetime of 100 s keeps any from dying and lowering the count.
    Step(2.0);
    EXPECT_EQ(p->particleCount(), 2 * 20 + 2 * 7);
    EXPECT_TRUE(p->isPlaying());
    p->maxParticles = 50;
    p->Clear();
    p->Emit(80);
    EXPECT_EQ(p->particleCount(), 50) << "maxParticles caps emission";

    // Without arguments Stop ends emission and leaves the particles; the second argument, used
    // below, removes them as well.
    p->Stop();
    Step(1.0);
    EXPECT_EQ(p->particleCount(), 50) << "stopped: no more emission, particles live on";
    p->Stop(true, true);
    EXPECT_EQ(p->particleCount(), 0);
    p->Emit(3);
    EXPECT_EQ(p->particleCount(), 3) << "Emit works on a stopped system";
    EXPECT_TRUE(p->isAlive());
}

// Frames of 0.02 s (not a binary fraction) leave rounding residues in a looping cycle's clock;
// each frame's simulation still ends, and the cycles keep their count.
TEST_F(ParticleSystemTest, ALoopingSystemSurvivesRoundingResiduesOfItsSteps) {
    ln::GameObject* go = ln::GameObject::Create("trail");
    auto* p = go->AddComponent<ParticleSystem>();
    p->Stop(false, true);
    p->looping = true;
    p->duration = 1.0f;
    p->rateOverTime = 0.0f;
    p->bursts = {{0.5f, 1}};
    p->startLifetime = 20.0f;
    p->maxParticles = 100;
    p->Play();
    // Ten cycles with one burst each. The 20 s lifetime and the limit of 100 keep every particle,
    // so the count equals the cycles run; a margin of one allows for a burst that rounding moves
    // across the end.
    Frames(500, 0.02);  // 10 s
    EXPECT_TRUE(p->isPlaying());
    EXPECT_GE(p->particleCount(), 9);
    EXPECT_LE(p->particleCount(), 11);
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindLocalOnesFollow) {
    ln::GameObject* go = ln::GameObject::Create("emitter");
    go->transform().SetPosition({10, 0, 0});
    ParticleSystem* world = Burst(go, 1, 10.0f);
    world->simulationSpace = ln::ParticleSimulationSpace::World;
    // No speed and no radius, so the particle starts exactly at the emitter and stays there, and a
    // change in x can come only from the emitter's move.
    world->startSpeed = 0.0f;
    world->radius = 0.0f;
    ln::GameObject* other = ln::GameObject::Create("emitter2");
    other->transform().SetPosition({10, 0, 0});
    ParticleSystem* local = Burst(other, 1, 10.0f);
    local->startSpeed = 0.0f;
    local->radius = 0.0f;
    world->Play();
    local->Play();
    // The particles must exist before the emitters move, or both would be born at the new place.
    Step(kStep);
    go->transform().SetPosition({0, 0, 0});
    other->transform().SetPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(world->WorldPosition(world->particles()[0]).x, 10.0f);
    EXPECT_FLOAT_EQ(local->WorldPosition(local->particles()[0]).x, 0.0f);
}

// An emitter under a mirrored parent (a character facing left) draws its particles mirrored, and
// they keep that facing after the parent turns back.
TEST_F(ParticleSystemTest, AMirroredEmitterDrawsItsParticlesMirrored) {
    auto emit = [&](float parentScaleX) {
        ln::GameObject* parent = ln::GameObject::Create("art");
        parent->transform().SetLocalScale({parentScaleX, 1, 1});
        ln::GameObject* go = ln::GameObject::Create("slash", &parent->transform());
        ParticleSystem* p = Burst(go, 1, 10.0f);
        p->startSpeed = 0.0f;
        p->radius = 0.0f;
        // The tilt makes the quad's bottom edge slope, so a mirror image differs from a plain copy
        // in more than the order of its corners.
        p->startRotation = 30.0f;
        p->Play();
        return std::pair{parent, p};
    };
    ParticleSystem* plain = emit(1.0f).second;
    const auto [turnedParent, turned] = emit(-1.0f);
    Step(kStep);
    ASSERT_EQ(plain->particleCount(), 1);
    ASSERT_EQ(turned->particleCount(), 1);
    turnedParent->transform().SetLocalScale({1, 1, 1});  // he turns back: the slash stays as it was made
    ln::DrawList list;
    ln::RenderView view;  // identity: target pixels are world units
    // Submitted directly to a list, without a renderer: one particle from each system, four
    // vertices per quad, gives the 8 expected below.
    engine().System<ln::ParticleSystems>().SubmitDraws(list, view);
    ASSERT_EQ(list.vertices().size(), 8u);
    // The bottom edge of each quad (corner 0 to corner 1), in the order the systems were made.
    auto edge = [&](std::size_t quad) {
        const ln::DrawVertex& a = list.vertices()[quad * 4];
        const ln::DrawVertex& b = list.vertices()[quad * 4 + 1];
        return ln::Vec2{b.x - a.x, b.y - a.y};
    };
    const ln::Vec2 e0 = edge(0), e1 = edge(1);
    EXPECT_GT(e0.x, 0.0f);
    // x flips while y stays. A half turn would flip both, so this tells mirroring from rotation;
    // had the slash followed its parent back, the two edges would be equal.
    EXPECT_NEAR(e1.x, -e0.x, 1e-4f);
    EXPECT_NEAR(e1.y, e0.y, 1e-4f);
}

TEST_F(ParticleSystemTest, GravityColourAndSizeOverLife) {
    ln::GameObject* go = ln::GameObject::Create("blood");
    ParticleSystem* p = Burst(go, 1, 1.0f);
    p->simulationSpace = ln::ParticleSimulationSpace::World;
    p->startSpeed = 0.0f;
    p->radius = 0.0f;
    p->gravityModifier = 1.0f;
    p->startColor = ln::Color(1, 0, 0, 1);
    p->colorOverLifetime = {{0.0f, ln::Color(1, 1, 1, 1)}, {1.0f, ln::Color(1, 1, 1, 0)}};
    p->startSize = 2.0f;
    p->sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    p->Play();
    // The step that emits the particle adds nothing to its age, so after the next 0.5 s it is
    // exactly halfway through its 1 s life.
    Step(kStep);   // emitted
    Step(0.5);     // half its life
    const ln::Particle& q = p->particles()[0];
    // The start colour is multiplied by the gradient: alpha 1 * 0.5, red 1 * 1, green 0 * 1. Size
    // works the same way, 2 * 0.5 = 1.
    EXPECT_NEAR(q.color.a, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(q.color.r, 1.0f);
    EXPECT_FLOAT_EQ(q.color.g, 0.0f);
    EXPECT_NEAR(q.size, 1.0f, 1e-5f);
    EXPECT_NEAR(q.velocity.y, -9.81f * 0.5f, 1e-4f);
    // Free fall for 0.5 s covers about 9.81 * 0.25 / 2 = 1.23 units; the loose limit leaves room
    // for the error of stepping.
    EXPECT_LT(q.position.y, -1.0f);
}

TEST_F(ParticleSystemTest, ConeDirectionsStayInsideTheAngleAndRunsRepeatWithTheSeed) {
    auto run = [&] {
        // Seeded inside the run, so the second call draws the same numbers as the first.
        ln::Random::InitState(99);
        ln::GameObject* go = ln::GameObject::Create("cone");
        ParticleSystem* p = Burst(go, 200, 5.0f);
        p->angle = 30.0f;
        p->radius = 0.0f;
        p->startSpeed = ln::ParticleRange(1.0f, 3.0f);
        p->Play();
        Step(kStep);
        std::vector<ln::Vec3> v;
        for (const ln::Particle& q : p->particles()) v.push_back(q.velocity);
        // The step after Destroy lets the removal take effect before the next run makes its own
        // system.
        ln::Destroy(go);
        Step(kStep);
        return v;
    };
    const auto first = run();
    ASSERT_EQ(first.size(), 200u);
    for (const ln::Vec3& v : first) {
        // The arguments are swapped on purpose: atan2(x, y) measures from the y axis, so (0, 1)
        // gives 0 degrees and (1, 1) gives 45.
        const float deg = std::atan2(v.x, v.y) * ln::Mathf::Rad2Deg;  // from straight up
        EXPECT_LE(std::fabs(deg), 30.0f + 1e-3f);
        EXPECT_GE(v.Magnitude(), 1.0f - 1e-4f);
        EXPECT_LE(v.Magnitude(), 3.0f + 1e-4f);
    }
    // Exact equality of all 200 velocities in order, with no tolerance: the same seed must repeat
    // the run bit for bit.
    EXPECT_EQ(run(), first);
}

TEST_F(ParticleSystemTest, FieldsFromData) {
    ln::GameObject* go = ln::GameObject::Create("data");
    auto* p = go->AddComponent<ParticleSystem>();
    ln::FieldContext ctx;
    std::string err;
    const ln::TypeInfo& t = ParticleSystem::StaticType();
    struct Case {
        const char* field;
        const char* value;
        bool ok;
    };
    // The refused values are a burst without a count, text where a number range belongs, and a
    // misspelt sprite name. For bursts and sprite they come after a good value for the same field.
    for (const Case c : {Case{"startLifetime", "[0.5, 1.5]", true}, Case{"startSize", "0.25", true},
                         Case{"startColor", R"({"min": "#ff0000", "max": [0, 0, 1]})", true},
                         Case{"bursts", R"([{"time": 0, "count": 12}])", true},
                         Case{"colorOverLifetime", R"([{"time": 0, "color": [1,1,1,1]}, {"time": 1, "color": [1,1,1,0]}])", true},
                         Case{"sprite", R"("fx_blood_0")", true}, Case{"bursts", R"([{"time": 0}])", false},
                         Case{"startSpeed", R"("fast")", false}, Case{"sprite", R"("fx_bloood_0")", false}}) {
        const ln::FieldInfo* f = t.FindField(c.field);
        ASSERT_NE(f, nullptr) << c.field;
        // All cases write to one component, so the checks after the loop also show that a refused
        // value leaves the earlier good one in place: bursts still holds its 12 and sprite is
        // still set.
        EXPECT_EQ(f->set(*p, nlohmann::json::parse(c.value), ctx, err), c.ok) << c.field << " " << c.value << ": " << err;
    }
    EXPECT_EQ(p->startLifetime, ln::ParticleRange(0.5f, 1.5f));
    EXPECT_EQ(p->bursts.size(), 1u);
    EXPECT_EQ(p->bursts[0].count, 12);
    // Given as three numbers; the missing alpha is filled in as 1.
    EXPECT_EQ(p->startColor.max, ln::Color(0, 0, 1, 1));
    ASSERT_NE(p->sprite, nullptr);
    // The getter must write the same form the setter reads, so a range goes out as the pair it
    // came in as.
    EXPECT_EQ(t.FindField("startLifetime")->get(*p), nlohmann::json::parse("[0.5, 1.5]"));
    std::size_t listed = 0;
    engine().System<ln::ParticleSystems>().ForEach([&](const ParticleSystem&) { ++listed; });
    EXPECT_EQ(listed, 1u);
}

}  // namespace
