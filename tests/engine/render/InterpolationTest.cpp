// Drawing between physics ticks: an interpolated body is drawn between its last two tick poses
// and handed back to the simulation untouched.
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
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
