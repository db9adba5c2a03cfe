// Bodies: gravity scale, forces, mass, drag, constraints, kinematic pushes, and the two-way link
// between a body and its transform.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

using namespace lntest;
using ln::Vec2;

// Moves its kinematic body along x at `speed` with MovePosition, every physics tick.
class Pusher : public ln::Behaviour {
    LN_TYPE(Pusher, ln::Behaviour)
public:
    float speed = 2.0f;
    std::vector<float> xs;  // body x seen at each tick, before the move
    void FixedUpdate() override {
        auto* rb = GetComponent<ln::Rigidbody2D>();
        xs.push_back(rb->position().x);
        rb->MovePosition(rb->position() + Vec2{speed * ln::Time::fixedDeltaTime(), 0});
    }
};
LN_DEFINE_TYPE(Pusher)
void Pusher::Describe(ln::TypeBuilder<Pusher>& t) { t.Field("speed", &Pusher::speed); }

// Moves its own transform along x every frame, as the ninja's platform root follows a platform.
class Mover : public ln::Behaviour {
    LN_TYPE(Mover, ln::Behaviour)
public:
    float perFrame = 0.1f;
    void Update() override { transform().Translate({perFrame, 0, 0}); }
};
LN_DEFINE_TYPE(Mover)
void Mover::Describe(ln::TypeBuilder<Mover>& t) { t.Field("perFrame", &Mover::perFrame); }

class BodyTest : public PhysicsTest {};

TEST_F(BodyTest, GravityScaleZeroHoldsABodyInTheAir) {
    ln::GameObject* held = Dynamic("Held", {0, 5}, {1, 1});
    ln::GameObject* falling = Dynamic("Falling", {3, 5}, {1, 1});
    ln::GameObject* heavy = Dynamic("Heavy", {6, 5}, {1, 1});
    Body(held)->SetGravityScale(0.0f);
    Body(heavy)->SetGravityScale(2.0f);
    Step(25);
    EXPECT_EQ(held->transform().position().y, 5.0f);
    EXPECT_EQ(Body(held)->velocity(), Vec2(0, 0));
    const float drop = 5.0f - falling->transform().position().y;
    EXPECT_NEAR(drop, 0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_NEAR(5.0f - heavy->transform().position().y, 2.0f * drop, 1e-3f);
    // Turned back on, it falls too.
    Body(held)->SetGravityScale(1.0f);
    Step(25);
    EXPECT_NEAR(5.0f - held->transform().position().y, drop, 1e-3f);
}

TEST_F(BodyTest, AKinematicBodyMovedByScriptPushesADynamicOne) {
    ln::Physics2D::SetGravity({0, 0});
    ln::GameObject* crate = Dynamic("Crate", {1.0f, 0}, {1, 1});
    ln::GameObject* pusher = Kinematic("Pusher", {-1.0f, 0}, {1, 1});
    auto* p = pusher->AddComponent<Pusher>();
    Step(50);  // 1 s at 2 units/s
    EXPECT_NEAR(pusher->transform().position().x, 1.0f, 1e-3f);
    // The pusher met the crate after 0.5 s and drove it ahead: they are still face to face.
    EXPECT_GT(crate->transform().position().x, 1.9f);
    EXPECT_GT(Body(crate)->velocity().x, 1.0f);
    // Each tick's move lands on its target exactly; its own velocity stays what it was.
    for (std::size_t i = 1; i < p->xs.size(); ++i) EXPECT_NEAR(p->xs[i] - p->xs[i - 1], 0.04f, 1e-5f);
    EXPECT_EQ(Body(pusher)->velocity(), Vec2(0, 0));
}

TEST_F(BodyTest, ADynamicBodyParentedUnderAMovingRootFollowsIt) {
    ln::Physics2D::SetGravity({0, 0});
    ln::GameObject* root = ln::GameObject::Create("PlatformRoot");
    root->AddComponent<Mover>()->perFrame = 0.1f;
    ln::GameObject* ninja = MakeBox("Ninja", {0, 1}, {1, 1}, nullptr, false, &root->transform());
    ninja->AddComponent<ln::Rigidbody2D>();  // added after its collider: the collider moves onto it
    Body(ninja)->SetVelocity({0, 0.5f});
    Step(50);
    // Carried 5 units by the root, while its own velocity took it up 0.5 units.
    EXPECT_NEAR(ninja->transform().position().x, 5.0f, 0.11f);
    EXPECT_NEAR(ninja->transform().position().y, 1.5f, 0.02f);
    EXPECT_NEAR(Body(ninja)->velocity().y, 0.5f, 1e-4f);
    EXPECT_NEAR(Body(ninja)->position().x, ninja->transform().position().x, 0.11f);
    EXPECT_EQ(ninja->GetComponent<ln::Collider2D>()->attachedRigidbody(), Body(ninja));

    // Re-parented away from the root it stays where it is and stops being carried.
    ninja->transform().SetParent(nullptr);
    const float x = ninja->transform().position().x;
    Step(10);
    EXPECT_NEAR(ninja->transform().position().x, x, 1e-4f);
}

TEST_F(BodyTest, AScriptMovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    ln::Physics2D::SetGravity({0, 0});
    ln::GameObject* b = Dynamic("B", {0, 0}, {1, 1});
    Body(b)->SetVelocity({1, 0});
    Step(1);
    b->transform().SetPosition(Vec2{10, 3});
    Step(1);
    EXPECT_NEAR(b->transform().position().x, 10.02f, 1e-4f);
    EXPECT_NEAR(b->transform().position().y, 3.0f, 1e-4f);
    EXPECT_EQ(Body(b)->velocity(), Vec2(1, 0));
    b->transform().SetRotation(30.0f);
    Step(1);
    EXPECT_NEAR(Body(b)->rotation(), 30.0f, 1e-3f);
    // And a turning body writes its rotation back.
    Body(b)->SetAngularVelocity(90.0f);
    Step(10);
    EXPECT_NEAR(b->transform().rotation(), 48.0f, 0.5f);
}

TEST_F(BodyTest, RotationLockHoldsUnderAnOffCentreForce) {
    ln::Physics2D::SetGravity({0, 0});
    ln::GameObject* locked = Dynamic("Locked", {0, 0}, {1, 1});
    ln::GameObject* free = Dynamic("Free", {0, 5}, {1, 1});
    Body(locked)->SetFreezeRotation(true);
    EXPECT_TRUE(ln::HasFlag(Body(locked)->constraints(), ln::RigidbodyConstraints2D::FreezeRotation));
    for (int i = 0; i < 20; ++i) {
        Body(locked)->AddForceAtPosition({0, 10}, Body(locked)->position() + Vec2{0.5f, 0});
        Body(free)->AddForceAtPosition({0, 10}, Body(free)->position() + Vec2{0.5f, 0});
        Step(1);
    }
    EXPECT_EQ(locked->transform().rotation(), 0.0f);
    EXPECT_EQ(Body(locked)->angularVelocity(), 0.0f);
    EXPECT_GT(locked->transform().position().y, 0.5f);  // the force still moves it
    EXPECT_GT(std::fabs(free->transform().rotation()), 10.0f);
}

TEST_F(BodyTest, FrozenPositionAxesStayPut) {
    ln::GameObject* corpse = Dynamic("Corpse", {0, 5}, {1, 1});
    Body(corpse)->SetConstraints(ln::RigidbodyConstraints2D::FreezePositionX);
    ln::GameObject* shield = Dynamic("Shield", {5, 5}, {1, 1});
    Body(shield)->SetConstraints(ln::RigidbodyConstraints2D::FreezePosition | ln::RigidbodyConstraints2D::FreezeRotation);
    for (int i = 0; i < 20; ++i) {
        Body(corpse)->AddForce({50, 0});
        Body(shield)->AddForce({50, 50});
        Step(1);
    }
    EXPECT_EQ(corpse->transform().position().x, 0.0f);
    EXPECT_LT(corpse->transform().position().y, 4.5f);  // still falls
    EXPECT_EQ(Vec2(shield->transform().position()), Vec2(5, 5));
    // A script may still move a frozen body.
    corpse->transform().SetPosition(Vec2{2, 5});
    Step(2);
    EXPECT_EQ(corpse->transform().position().x, 2.0f);
}

TEST_F(BodyTest, MassIsSetOrComesFromDensityAndForcesFollowIt) {
    ln::Physics2D::SetGravity({0, 0});
    ln::GameObject* set = Dynamic("Set", {0, 0}, {1, 2});
    Body(set)->SetMass(2.0f);
    EXPECT_FLOAT_EQ(Body(set)->mass(), 2.0f);
    Body(set)->AddForce({1, 0}, ln::ForceMode2D::Impulse);
    EXPECT_NEAR(Body(set)->velocity().x, 0.5f, 1e-5f);

    ln::GameObject* dense = Dynamic("Dense", {5, 0}, {1, 2});
    dense->GetComponent<ln::Collider2D>()->SetDensity(3.0f);
    Body(dense)->SetUseAutoMass(true);
    EXPECT_NEAR(Body(dense)->mass(), 6.0f, 1e-3f);
    // A force acts over one step: 12 N on 6 kg for 0.02 s.
    Body(dense)->AddForce({12, 0});
    Step(1);
    EXPECT_NEAR(Body(dense)->velocity().x, 0.04f, 1e-5f);
}

TEST_F(BodyTest, DragSlowsABodyEveryStep) {
    ln::Physics2D::SetGravity({0, 0});
    ln::GameObject* b = Dynamic("B", {0, 0}, {1, 1});
    Body(b)->SetDrag(1.0f);
    Body(b)->SetVelocity({10, 0});
    Step(10);
    EXPECT_NEAR(Body(b)->velocity().x, 10.0f * std::pow(1.0f / 1.02f, 10.0f), 1e-3f);
}

TEST_F(BodyTest, ValuesSetOutOfTheWorldApplyWhenItComesBack) {
    ln::Physics2D::SetGravity({0, 0});
    ln::GameObject* b = Dynamic("B", {0, 0}, {1, 1});
    Body(b)->SetVelocity({3, 0});
    b->SetActive(false);
    EXPECT_EQ(Body(b)->velocity(), Vec2(3, 0));
    Body(b)->SetVelocity({0, 2});
    Body(b)->SetGravityScale(0.5f);
    Step(5);
    EXPECT_EQ(Vec2(b->transform().position()), Vec2(0, 0));
    b->SetActive(true);
    EXPECT_TRUE(Body(b)->isSimulating());
    Step(5);
    EXPECT_NEAR(b->transform().position().y, 0.2f, 1e-4f);
    // A static body does not take velocities.
    Body(b)->SetBodyType(ln::RigidbodyType2D::Static);
    Body(b)->SetVelocity({5, 5});
    EXPECT_EQ(Body(b)->velocity(), Vec2(0, 0));
}

TEST_F(BodyTest, ABodyMovedBeyondTheWorldsReachStaysAndIsNamedOnce) {
    ln::Physics2D::SetGravity({0, 0});
    ln::GameObject* b = Dynamic("B", {1, 2}, {1, 1});
    ln::GameObject* far = ln::GameObject::Create("Far");
    far->transform().SetPosition({0, 1e30f, 0});
    ln::Log::Capture log;
    far->AddComponent<ln::Rigidbody2D>();  // created out there: left out of the world
    EXPECT_TRUE(log.Contains("Rigidbody2D on '/Far' stands beyond the physics world's reach"));
    EXPECT_TRUE(log.Contains("it is left out of the physics world"));
    log.Clear();
    for (const ln::Vec3 p : {ln::Vec3(1e30f, 0, 0), ln::Vec3(0, -2e6f, 0), ln::Vec3(std::numeric_limits<float>::infinity(), 0, 0)}) {
        b->transform().SetPosition(p);  // a script moving it there
        Step(3);                        // Box2D would stop the game on its assertion
        EXPECT_EQ(Vec2(b->transform().position()), Vec2(p.x, p.y));
    }
    // Named once until it comes back (its collider, now far from the body, once too).
    const auto count = [&](const std::string& fragment) {
        return std::count_if(log.lines().begin(), log.lines().end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
    };
    EXPECT_EQ(count("Rigidbody2D on '/B' stands beyond the physics world's reach"), 1);
    EXPECT_EQ(count("its body stays where it was"), 1);
    EXPECT_LE(count("BoxCollider2D on '/B' is left out of the physics world"), 1);
    b->transform().SetPosition({3, 0, 0});
    Body(b)->SetVelocity({1, 0});
    Step(5);
    EXPECT_NEAR(b->transform().position().x, 3.1f, 1e-3f);  // back in reach, it moves again
}

TEST_F(BodyTest, DestroyingTheBodyLeavesItsCollidersStaticAndAddingOneTakesThemOver) {
    ln::GameObject* b = Dynamic("B", {0, 5}, {1, 1});
    auto* col = b->GetComponent<ln::Collider2D>();
    ln::Destroy(Body(b));
    Step(1);
    EXPECT_EQ(b->GetComponent<ln::Rigidbody2D>(), nullptr);
    EXPECT_EQ(col->attachedRigidbody(), nullptr);
    EXPECT_TRUE(col->isInWorld());
    const float y = b->transform().position().y;  // it fell for the one step before the end of frame
    Step(10);
    EXPECT_EQ(b->transform().position().y, y);  // static now
    EXPECT_TRUE(ln::Physics2D::OverlapPoint({0, y}));

    auto* rb = b->AddComponent<ln::Rigidbody2D>();
    EXPECT_EQ(col->attachedRigidbody(), rb);
    Step(10);
    EXPECT_LT(b->transform().position().y, 5.0f);
}

}  // namespace
