// Drawing between physics ticks: an interpolated body is drawn between its last two tick poses
// and handed back to the simulation untouched; a carried object rides its parent, teleports and
// re-parenting do not glide, and a run drawn every frame ends bit for bit as one never drawn.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/TransformInterpolator.h"
#include "support/EngineFixture.h"

namespace {

class InterpolationTest : public lntest::EngineTest {};

TEST_F(InterpolationTest, DrawnBetweenTicksAndPutBack) {
    ln::Physics2D::SetGravity({0, 0});
    ln::GameObject* go = ln::GameObject::Create("runner");
    auto* rb = go->AddComponent<ln::Rigidbody2D>();
    go->AddComponent<ln::TransformInterpolator>();
    rb->SetVelocity({10, 0});
    Frames(3, 0.02);  // three ticks
    auto& sys = engine().System<ln::TransformInterpolation>();
    const float simulated = go->transform().position().x;
    ASSERT_NEAR(simulated, 0.6f, 1e-3f);

    sys.BeforeDraw(0.5f);
    EXPECT_NEAR(go->transform().position().x, 0.5f, 1e-3f) << "halfway between the last two ticks";
    sys.AfterDraw();
    EXPECT_EQ(go->transform().position().x, simulated) << "the simulation gets its pose back exactly";

    Frames(1, 0.02);
    EXPECT_NEAR(go->transform().position().x, 0.8f, 1e-3f) << "no teleport: the body kept moving";
    EXPECT_NEAR(rb->velocity().x, 10.0f, 1e-3f);

    // Moved by a script after the tick: drawn where it is.
    go->transform().SetPosition({5, 0, 0});
    sys.BeforeDraw(0.5f);
    EXPECT_EQ(go->transform().position().x, 5.0f);
    sys.AfterDraw();
    EXPECT_EQ(go->transform().position().x, 5.0f);
}

}  // namespace

namespace {

// Moves its object along its parent's x axis on every physics tick (as a platform or a follower
// script does), by `step` units.
class TickMover : public ln::Behaviour {
    LN_TYPE(TickMover, ln::Behaviour)
public:
    float step = 0.1f;
    void FixedUpdate() override {
        ln::Vec3 p = transform().localPosition();
        p.x += step;
        transform().SetLocalPosition(p);
    }
};
LN_DEFINE_TYPE(TickMover)
void TickMover::Describe(ln::TypeBuilder<TickMover>&) {}

class InterpolationCasesTest : public lntest::EngineTest {
protected:
    ln::TransformInterpolation& Drawing() { return engine().System<ln::TransformInterpolation>(); }
    // The world x an object is drawn at in a frame drawn now.
    float DrawnX(ln::GameObject* go) {
        Drawing().BeforeDraw(ln::Renderer::interpolationAlpha());
        const float x = go->transform().position().x;
        Drawing().AfterDraw();
        return x;
    }
};

TEST_F(InterpolationCasesTest, ACarriedObjectIsDrawnOnItsParentPlusItsOwnSmoothedMotion) {
    ln::GameObject* parent = ln::GameObject::Create("Root");
    ln::GameObject* rider = ln::GameObject::Create("Rider", &parent->transform());
    rider->AddComponent<TickMover>()->step = 0.1f;
    rider->AddComponent<ln::TransformInterpolator>();
    Frames(3, 0.02);
    // The parent moves in the frame tick (it follows a platform): the rider stays on it.
    for (int f = 0; f < 12; ++f) {
        Frames(1);  // 60 Hz: 0 or 1 tick a frame
        parent->transform().SetPosition({parent->transform().position().x + 0.05f, 0, 0});
        const float local = rider->transform().localPosition().x;
        const float drawn = DrawnX(rider);
        const float alpha = ln::Renderer::interpolationAlpha();
        EXPECT_NEAR(drawn, parent->transform().position().x + (local - 0.1f) + 0.1f * alpha, 1e-4f) << f;
        EXPECT_EQ(rider->transform().localPosition().x, local);
    }
}

TEST_F(InterpolationCasesTest, TeleportsAndReparentingInATickDoNotGlide) {
    ln::GameObject* go = ln::GameObject::Create("Body");
    auto* mover = go->AddComponent<TickMover>();
    mover->step = 0.1f;
    go->AddComponent<ln::TransformInterpolator>();
    Frames(3, 0.02);
    // More than 2 units in one tick: a teleport (the ninja parked 70 units up as he dies).
    mover->step = 70.0f;
    Frames(1, 0.02);
    mover->step = 0.0f;
    Frames(1, 0.01);  // half a tick on
    EXPECT_EQ(DrawnX(go), go->transform().position().x) << "drawn where it is, not on the way";

    // Re-parented under a far-off root while moving: the glide goes on in the new parent's space.
    mover->step = 0.1f;
    Frames(2, 0.02);
    ln::GameObject* root = ln::GameObject::Create("Root");
    root->transform().SetPosition({100, 0, 0});
    const float before = go->transform().position().x;
    go->transform().SetParent(&root->transform(), true);  // as a landing's contact callback does
    Frames(1, 0.02);
    Frames(1, 0.01);
    const float drawn = DrawnX(go);
    EXPECT_GT(drawn, before);
    EXPECT_LT(drawn, go->transform().position().x);
}

// Drawing every frame changes nothing in the simulation: the same run, drawn or not, ends in the
// same state bit for bit (replays stay exact).
TEST_F(InterpolationCasesTest, DrawingEveryFrameLeavesTheSimulationBitExact) {
    auto run = [&](bool draw) {
        TearDown();
        SetUp();
        ln::Physics2D::SetGravity({0, -30});
        ln::GameObject* floor = ln::GameObject::Create("Floor");
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<ln::BoxCollider2D>()->SetSize({100, 1});
        ln::GameObject* box = ln::GameObject::Create("Box");
        box->transform().SetPosition({0, 3, 0});
        auto* rb = box->AddComponent<ln::Rigidbody2D>();
        box->AddComponent<ln::BoxCollider2D>()->SetSize({0.6f, 1.2f});
        box->AddComponent<ln::TransformInterpolator>();
        ln::GameObject* rider = ln::GameObject::Create("Rider", &box->transform());
        rider->AddComponent<TickMover>()->step = 0.01f;
        rider->AddComponent<ln::TransformInterpolator>();
        for (int f = 0; f < 240; ++f) {
            if (f == 60) rb->SetVelocity({7, 8});
            Frames(1);
            if (draw) DrawnX(box);
        }
        return std::vector<float>{box->transform().position().x, box->transform().position().y, rb->velocity().x,
                                  rb->velocity().y, rider->transform().position().x};
    };
    const std::vector<float> plain = run(false);
    const std::vector<float> drawn = run(true);
    for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(plain[i], drawn[i]) << i;
}

}  // namespace
