// Trajectory prediction: the path's points against the closed form, the first collider on the mask,
// the finer retrace of the crossing segment, where a body the engine throws really comes down, and
// what the predictor does with steps and limits it cannot use.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PhysicsFixture.h"
#include "engine/core/DebugDraw.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Trajectory2D.h"

namespace {

using namespace lntest;
using ln::Trajectory2D;
using ln::Vec2;

class TrajectoryTest : public PhysicsTest {
protected:
    // A floor whose top is at y 0 from x -50 to 50, on layer 10.
    ln::GameObject* Floor() {
        ln::GameObject* f = Static("Floor", {0, -0.5f}, {100, 1});
        f->SetLayer(10);
        return f;
    }
    // Where a point launched from (x0, y0) at v under g (y only) comes down to y 0.
    static float LandingX(Vec2 p0, Vec2 v, float g) {
        const float t = (v.y + std::sqrt(v.y * v.y + 2.0f * g * p0.y)) / g;
        return p0.x + v.x * t;
    }
};

TEST_F(TrajectoryTest, PathFollowsTheClosedFormOnePointPerStep) {
    Trajectory2D tp;
    tp.iterationLimit = 20;
    const Vec2 start{1, 2}, v{3, 4}, g{0, -10};
    EXPECT_FALSE(tp.Predict2D(start, v, g, 0.0f, 0.05f)) << "nothing to meet";
    ASSERT_EQ(tp.path().size(), 21u) << "the start and one point per segment";
    for (std::size_t i = 0; i < tp.path().size(); ++i) {
        const float t = 0.05f * static_cast<float>(i);
        EXPECT_NEAR(tp.path()[i].x, 1 + 3 * t, 1e-4f) << i;
        EXPECT_NEAR(tp.path()[i].y, 2 + 4 * t - 5 * t * t, 1e-4f) << i;
    }
    EXPECT_EQ(tp.endPoint(), tp.path().back());
}

// With drag the path is the solution of dv/dt = g - d v: it tends to the terminal velocity g / d.
TEST_F(TrajectoryTest, DragSlowsThePathTowardTheTerminalVelocity) {
    const Vec2 v{10, 0}, g{0, -10};
    const float d = 2.0f;
    const float t = 3.0f;
    const Vec2 p = Trajectory2D::PositionAt({0, 0}, v, g, d, t);
    const float e = std::exp(-d * t);
    EXPECT_NEAR(p.x, 10 * (1 - e) / d, 1e-4f);
    EXPECT_NEAR(p.y, -10 * (t - (1 - e) / d) / d, 1e-4f);
    // A tiny drag is no drag (and no loss of precision on the way there).
    const Vec2 q = Trajectory2D::PositionAt({0, 0}, v, g, 1e-6f, t);
    EXPECT_NEAR(q.x, 30.0f, 1e-3f);
    EXPECT_NEAR(q.y, -45.0f, 1e-3f);
    EXPECT_EQ(Trajectory2D::PositionAt({0, 0}, v, g, -1.0f, t), Trajectory2D::PositionAt({0, 0}, v, g, 0.0f, t))
        << "a negative drag acts as none";
}

TEST_F(TrajectoryTest, StopsAtTheFirstColliderOnTheCurveNotOnTheChord) {
    Floor();
    const Vec2 start{0, 2.5f}, v{4, 2}, g{0, -10};
    const float exact = LandingX(start, v, 10.0f);
    // Long steps, so the chords stray from the curve.
    Trajectory2D coarse;
    coarse.accuracy = 0.0f;  // the chord's own hit
    ASSERT_TRUE(coarse.Predict2D(start, v, g, 0.0f, 0.25f));
    Trajectory2D fine;  // 0.95: pieces of a twentieth of a step
    ASSERT_TRUE(fine.Predict2D(start, v, g, 0.0f, 0.25f));
    EXPECT_EQ(fine.hit().collider->gameObject().name, "Floor");
    EXPECT_NEAR(fine.hit().point.y, 0.0f, 1e-4f);
    EXPECT_GT(std::fabs(coarse.hit().point.x - exact), 0.02f) << "the chord lands off the curve";
    EXPECT_LT(std::fabs(fine.hit().point.x - exact), 0.002f) << "the retrace lands on it";
    EXPECT_NEAR(fine.hitTime(), (exact - start.x) / v.x, 0.005f);
    EXPECT_EQ(fine.endPoint(), fine.hit().point);
    EXPECT_LT(fine.path().size(), 151u) << "the path ends at the hit";
}

// A post whose top the chord between two points cuts but that the arc passes over.
TEST_F(TrajectoryTest, ACornerOnlyTheChordClipsIsFlownOver) {
    const Vec2 start{0, 0}, v{4, 4}, g{0, -10};
    // Points at t 0 and 0.5: (0, 0) and (2, 0.75); the chord is at y 0.375 over x 1, the arc at 1.5.
    ln::GameObject* post = Static("Post", {1, 0}, {0.2f, 1.0f});  // top at 0.5
    (void)post;
    Trajectory2D chord;
    chord.accuracy = 0.0f;
    chord.iterationLimit = 1;
    EXPECT_TRUE(chord.Predict2D(start, v, g, 0.0f, 0.5f)) << "the straight chord meets the post";
    Trajectory2D arc;
    arc.iterationLimit = 1;
    EXPECT_FALSE(arc.Predict2D(start, v, g, 0.0f, 0.5f)) << "the arc clears it";
    EXPECT_EQ(arc.path().size(), 2u);
}

TEST_F(TrajectoryTest, MeetsOnlyWhatItsLayerMaskHolds) {
    Floor();
    ln::GameObject* wall = Static("Wall", {3, 2}, {0.5f, 4});
    wall->SetLayer(3);
    Trajectory2D tp;
    tp.layerMask = 1 << 10;
    ASSERT_TRUE(tp.Predict2D({0, 2}, {6, 3}, {0, -10}, 0.0f, 1.0f / 60.0f));
    EXPECT_EQ(tp.hit().collider->gameObject().name, "Floor") << "through the wall on layer 3";
    tp.layerMask = (1 << 10) | (1 << 3);
    ASSERT_TRUE(tp.Predict2D({0, 2}, {6, 3}, {0, -10}, 0.0f, 1.0f / 60.0f));
    EXPECT_EQ(tp.hit().collider->gameObject().name, "Wall");
    EXPECT_NEAR(tp.hit().point.x, 2.75f, 1e-3f);
}

// A ball the engine throws comes down where the path meets the floor: early by its radius over the
// slope of its fall and by the step's lag (its centre is |g| x 0.02 x t / 2 lower after t seconds),
// which at these speeds stays under 0.15 units.
TEST_F(TrajectoryTest, ABodyTheEngineThrowsLandsWhereThePathMeetsTheFloor) {
    constexpr float kRadius = 0.1f;
    constexpr float kTolerance = 0.15f;
    ln::Physics2D::SetGravity({0, -30});
    Floor();
    struct Case {
        Vec2 v;
        float gravityScale;
        float drag;
    } cases[] = {{{4, 3}, 1.0f / 9.0f, 0.0f}, {{-3, 5}, 1.0f / 11.0f, 0.0f}, {{7, 1}, 1.0f, 0.0f}, {{6, 6}, 0.5f, 0.8f}};
    for (const Case& c : cases) {
        const Vec2 start{0, 2};
        Trajectory2D tp;
        tp.layerMask = 1 << 10;
        tp.iterationLimit = 400;  // the slowest ball flies 4 s
        ASSERT_TRUE(tp.Predict2D(start, c.v, ln::Physics2D::gravity() * c.gravityScale, c.drag, 0.02f));
        const float predicted = tp.hit().point.x;

        ln::GameObject* ball = ln::GameObject::Create("Ball");
        ball->transform().SetPosition(start);
        auto* body = ball->AddComponent<ln::Rigidbody2D>();
        body->SetGravityScale(c.gravityScale);
        body->SetDrag(c.drag);
        ball->AddComponent<ln::CircleCollider2D>()->SetRadius(kRadius);
        ContactRecorder* rec = Record(ball);
        body->SetVelocity(c.v);
        float landed = std::numeric_limits<float>::quiet_NaN();
        for (int i = 0; i < 1000 && std::isnan(landed); ++i) {
            Step();
            if (rec->Count("Enter:Floor") > 0) landed = ball->transform().position().x;
        }
        ASSERT_FALSE(std::isnan(landed)) << "the ball never came down";
        EXPECT_NEAR(landed, predicted, kTolerance) << "v (" << c.v.x << ", " << c.v.y << ") scale " << c.gravityScale
                                                   << " drag " << c.drag;
        ln::Destroy(ball);
        Step();
    }
}

TEST_F(TrajectoryTest, StepsAndLimitsItCannotUseTraceNothing) {
    Floor();
    Trajectory2D tp;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (float step : {0.0f, -0.02f, nan, inf}) {
        EXPECT_FALSE(tp.Predict2D({0, 2}, {1, 1}, {0, -10}, 0.0f, step)) << step;
        ASSERT_EQ(tp.path().size(), 1u) << step;
        EXPECT_EQ(tp.endPoint(), (Vec2{0, 2}));
    }
    EXPECT_FALSE(tp.Predict2D({0, 2}, {nan, 1}, {0, -10}, 0.0f, 0.02f));
    EXPECT_FALSE(tp.Predict2D({0, 2}, {1, 1}, {0, -inf}, 0.0f, 0.02f));
    tp.iterationLimit = 0;
    EXPECT_FALSE(tp.Predict2D({0, 2}, {1, 1}, {0, -10}, 0.0f, 0.02f));
    tp.iterationLimit = -5;
    EXPECT_FALSE(tp.Predict2D({0, 2}, {1, 1}, {0, -10}, 0.0f, 0.02f));
    // Too short a look ahead: the path ends in the air, at its last point.
    tp.iterationLimit = 3;
    EXPECT_FALSE(tp.Predict2D({0, 2}, {1, 0}, {0, -10}, 0.0f, 0.02f));
    EXPECT_NEAR(tp.endPoint().x, 0.06f, 1e-5f);
    // A path that starts inside a collider meets it at once.
    tp.iterationLimit = 150;
    ASSERT_TRUE(tp.Predict2D({0, -0.2f}, {1, 1}, {0, -10}, 0.0f, 0.02f));
    EXPECT_EQ(tp.hitTime(), 0.0f);
}

TEST_F(TrajectoryTest, DrawsItsPathAsABandWhileDebugDrawIsOn) {
    Floor();
    Trajectory2D tp;
    tp.drawDebugOnPrediction = true;
    ln::DebugDraw::SetEnabled(true);
    ln::DebugDraw::Clear();
    ASSERT_TRUE(tp.Predict2D({0, 1}, {2, 0}, {0, -10}, 0.0f, 0.05f));
    EXPECT_EQ(ln::DebugDraw::lines().size(), 3 * (tp.path().size() - 1)) << "centre line and two edges per segment";
    tp.drawDebugOnPrediction = false;
    ln::DebugDraw::Clear();
    tp.Predict2D({0, 1}, {2, 0}, {0, -10}, 0.0f, 0.05f);
    EXPECT_TRUE(ln::DebugDraw::lines().empty());
    ln::DebugDraw::SetEnabled(false);
}

}  // namespace
