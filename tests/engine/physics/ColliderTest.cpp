// Collider geometry (concave polygons, chains, capsules, scale), validation of bad geometry,
// attachment to bodies, fields by name, per-scene settings and the debug draw.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/DebugDraw.h"
#include "engine/app/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace {

using namespace lntest;
using ln::Vec2;

class ColliderTest : public PhysicsTest {};

// The outline is an L whose notch is the square from (1, 1) to (2, 2). It takes several convex
// pieces to cover it, yet queries must treat them as one collider.
TEST_F(ColliderTest, AConcavePolygonActsAsOneColliderOfConvexPieces) {
    ln::GameObject* l = ln::GameObject::Create("L");
    auto* poly = l->AddComponent<ln::PolygonCollider2D>();
    poly->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    ASSERT_TRUE(poly->isInWorld());
    EXPECT_TRUE(poly->OverlapPoint({0.5f, 1.5f}));
    EXPECT_TRUE(poly->OverlapPoint({1.5f, 0.5f}));
    EXPECT_FALSE(poly->OverlapPoint({1.5f, 1.5f}));  // the notch
    // The circle covers the whole L and so touches each of its pieces. A size of 1 shows that hits
    // are merged per collider and not returned per piece.
    EXPECT_EQ(ln::Physics2D::OverlapCircleAll({1, 1}, 2.0f).size(), 1u);
    // A ray into the notch meets the inner corner's faces.
    const auto hit = ln::Physics2D::Raycast({1.5f, 3}, {0, -1});
    // The ray falls from y = 3 at x = 1.5, passes through the open notch and stops on the edge
    // from (2, 1) to (1, 1), hence y = 1. A convex hull around the L would stop it earlier, at y =
    // 1.5.
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);

    // A convex outline of 12 corners is more than Box2D takes in one piece.
    std::vector<Vec2> ring;
    // Corners lie every 30 degrees on a unit circle around (5, 0). Corner 0 is at x = 6 and corner
    // 6 at x = 4, which gives the width of 2 checked below.
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * ln::Mathf::PI / 6.0f;
        ring.push_back({5 + std::cos(a), std::sin(a)});
    }
    // The same component is reused, so the new outline must replace the L's pieces completely.
    poly->SetPoints(ring);
    ASSERT_TRUE(poly->isInWorld());
    EXPECT_TRUE(poly->OverlapPoint({5, 0}));
    EXPECT_NEAR(poly->bounds().size.x, 2.0f, 0.05f);
}

// One row of the rejection table. The name becomes the GameObject's name and is looked for in the
// log, build adds the faulty collider to the object it is given, and reason is a fragment the log
// line must contain.
struct BadShape {
    const char* name;
    std::function<void(ln::GameObject*)> build;
    const char* reason;
};

TEST_F(ColliderTest, DegenerateGeometryIsRejectedWithALogLineAndNeverReachesBox2D) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<BadShape> cases = {
        {"two points", [](ln::GameObject* g) { g->AddComponent<ln::PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}}); },
         "fewer than 3 distinct corners"},
        {"collinear", [](ln::GameObject* g) { g->AddComponent<ln::PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}, {2, 0}}); },
         "fewer than 3 distinct corners"},
        {"stacked points",
         [](ln::GameObject* g) {
             // The corners here are at most about 0.001 apart and count as the same point, so four
             // entries leave fewer than three distinct corners.
             g->AddComponent<ln::PolygonCollider2D>()->SetPoints({{0, 0}, {0, 0}, {0.001f, 0}, {0, 0.001f}});
         },
         "fewer than 3 distinct corners"},
        {"bow tie",
         [](ln::GameObject* g) { g->AddComponent<ln::PolygonCollider2D>()->SetPoints({{0, 0}, {1, 1}, {1, 0}, {0, 1}}); },
         "edges cross"},
        {"not a number",
         [nan](ln::GameObject* g) { g->AddComponent<ln::PolygonCollider2D>()->SetPoints({{0, 0}, {1, nan}, {0, 1}}); },
         "not a finite number"},
        {"flat box", [](ln::GameObject* g) { g->AddComponent<ln::BoxCollider2D>()->SetSize({0, 1}); },
         "fewer than 3 distinct corners"},
        {"negative box", [](ln::GameObject* g) { g->AddComponent<ln::BoxCollider2D>()->SetSize({-1, 1}); },
         "fewer than 3 distinct corners"},
        {"zero scale",
         [](ln::GameObject* g) {
             // The scale is set before the collider is added, so its very first build already sees
             // a width of zero.
             g->transform().SetLocalScale({0, 1, 1});
             g->AddComponent<ln::BoxCollider2D>();
         },
         "fewer than 3 distinct corners"},
        {"zero circle", [](ln::GameObject* g) { g->AddComponent<ln::CircleCollider2D>()->SetRadius(0); },
         "radius is too small"},
        {"one-point line", [](ln::GameObject* g) { g->AddComponent<ln::EdgeCollider2D>()->SetPoints({{1, 1}}); },
         "fewer than 2 distinct points"},
        // Sizes whose area or squared lengths overflow a float inside Box2D (it would stop the game).
        {"box 1e30 wide", [](ln::GameObject* g) { g->AddComponent<ln::BoxCollider2D>()->SetSize({1e30f, 1}); },
         "reaches beyond 1000000 units from its body"},
        {"circle of radius 1e30", [](ln::GameObject* g) { g->AddComponent<ln::CircleCollider2D>()->SetRadius(1e30f); },
         "reaches beyond 1000000 units"},
        {"scaled beyond the world",
         [](ln::GameObject* g) {
             // The circle keeps its default radius. Only the scale takes it out of range, so the
             // limit has to be tested on the scaled shape and not on the collider's own fields.
             g->transform().SetLocalScale({1e20f, 1, 1});
             g->AddComponent<ln::CircleCollider2D>();
         },
         "reaches beyond 1000000 units"},
        {"line point far away", [](ln::GameObject* g) { g->AddComponent<ln::EdgeCollider2D>()->SetPoints({{0, 0}, {3e6f, 0}}); },
         "reaches beyond 1000000 units"},
    };
    for (const BadShape& c : cases) {
        // The capture must exist before the build, because the rejection is logged while the
        // collider is being set up. A fresh one for each row keeps the line count below per case.
        ln::Log::Capture log;
        ln::GameObject* g = ln::GameObject::Create(c.name);
        c.build(g);
        const auto* col = g->GetComponent<ln::Collider2D>();
        EXPECT_FALSE(col->isInWorld()) << c.name;
        EXPECT_TRUE(log.Contains("left out of the physics world")) << c.name;
        EXPECT_TRUE(log.Contains(c.reason)) << c.name;
        EXPECT_TRUE(log.Contains(std::string("'/") + c.name + "'")) << c.name;
        Step(2);  // stepping with it is harmless and does not log again
        // Exactly one line also means that adding the component logged nothing by itself: the bow
        // tie's polygon, for example, is added without points first, and the only line names its
        // crossing edges.
        EXPECT_EQ(log.lines().size(), 1u) << c.name;
        ln::Destroy(g);
        // Destruction takes effect at the end of a frame, so this step removes the object before
        // the next row starts.
        Step(1);
    }
    // Fixing the values brings the collider in.
    ln::GameObject* g = ln::GameObject::Create("Fixed");
    auto* box = g->AddComponent<ln::BoxCollider2D>();
    box->SetSize({0, 1});
    EXPECT_FALSE(box->isInWorld());
    box->SetSize({1, 1});
    // No step comes between the setter and this check, so a valid size has to bring the collider
    // in immediately.
    EXPECT_TRUE(box->isInWorld());
    g->transform().SetLocalScale({0, 1, 1});
    Step(1);
    // A collider that was already in the world has to leave it when its scale becomes degenerate,
    // and return below once the scale is usable again.
    EXPECT_FALSE(box->isInWorld());
    g->transform().SetLocalScale({1, 1, 1});
    Step(1);
    EXPECT_TRUE(box->isInWorld());
}

TEST_F(ColliderTest, AnOpenLineIsSolidFromBothSidesAndAClosedOneFromOutside) {
    ln::GameObject* line = ln::GameObject::Create("Line");
    // The middle point puts a joint at x = 0, which the sliding part of this test crosses.
    line->AddComponent<ln::EdgeCollider2D>()->SetPoints({{-5, 0}, {0, 0}, {5, 0}});
    ln::GameObject* above = Dynamic("Above", {-2, 2}, {1, 1});
    ln::GameObject* below = Dynamic("Below", {2, -2}, {1, 1});
    // Without gravity the lower box rises at 5 units/s. Its top starts at y = -1.5 and meets the
    // line after 0.3 s, so the box ends with its centre half a unit below the line.
    Body(below)->SetGravityScale(0);
    Body(below)->SetVelocity({0, 5});
    // Closed loops given either way round.
    for (float x : {20.0f, 40.0f}) {
        // Repeating the first point at the end closes the loop. As listed it runs
        // counter-clockwise; the copy at x = 40 is reversed to run clockwise. Both have their top
        // face at y = 0, where a unit box rests with its centre at 0.5.
        std::vector<Vec2> loop = {{x - 3, -1}, {x + 3, -1}, {x + 3, 0}, {x - 3, 0}, {x - 3, -1}};
        if (x > 30) std::reverse(loop.begin(), loop.end());
        ln::GameObject::Create("Loop")->AddComponent<ln::EdgeCollider2D>()->SetPoints(loop);
    }
    ln::GameObject* onLoopA = Dynamic("OnLoopA", {20, 2}, {1, 1});
    ln::GameObject* onLoopB = Dynamic("OnLoopB", {40, 2}, {1, 1});
    Step(60);
    EXPECT_NEAR(above->transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(below->transform().position().y, -0.5f, 0.03f);
    EXPECT_NEAR(onLoopA->transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(onLoopB->transform().position().y, 0.5f, 0.03f);
    // A box sliding along the line crosses its joint without catching on it.
    above->GetComponent<ln::Collider2D>()->SetFriction(0);
    Body(above)->SetVelocity({4, 0});
    // 40 steps at 4 units/s cover 3.2 units, from x = -2 to about 1.2, which is past the joint but
    // well before the line's end at 5. With friction at zero, lost speed would point to a catch on
    // the joint.
    Step(40);
    EXPECT_GT(above->transform().position().x, 1.0f);
    EXPECT_NEAR(Body(above)->velocity().x, 4.0f, 0.05f);
    EXPECT_NEAR(above->transform().position().y, 0.5f, 0.03f);
}

TEST_F(ColliderTest, ACapsuleHasRoundEnds) {
    Static("Floor", {0, 0}, {10, 1});
    ln::GameObject* cap = ln::GameObject::Create("Capsule");
    cap->transform().SetPosition(Vec2{0, 2});
    cap->AddComponent<ln::Rigidbody2D>();
    auto* c = cap->AddComponent<ln::CapsuleCollider2D>();
    c->SetSize({1, 2});
    Step(60);
    // The floor's top is at 0.5 and the capsule reaches 1 unit below its centre, so it comes to
    // rest at 1.5.
    EXPECT_NEAR(cap->transform().position().y, 1.5f, 0.03f);
    const Vec2 centre = cap->transform().position();
    EXPECT_TRUE(c->OverlapPoint(centre + Vec2{0, 0.95f}));
    // The upper round end has radius 0.5 around a point 0.5 above the centre. This probe is 0.45
    // away from that point on both axes, about 0.64 in all, so it is outside, though a 1 by 2 box
    // would contain it.
    EXPECT_FALSE(c->OverlapPoint(centre + Vec2{0.45f, 0.95f}));  // the corner is rounded off
    EXPECT_TRUE(c->OverlapPoint(centre + Vec2{0.45f, 0}));
    EXPECT_NEAR(c->bounds().size.y, 2.0f, 0.05f);
    c->SetDirection(ln::CapsuleDirection2D::Horizontal);
    // The size is still {1, 2}; only the direction changed, and the width becomes 2 without a
    // step.
    EXPECT_NEAR(c->bounds().size.x, 2.0f, 0.05f);
}

TEST_F(ColliderTest, ShapesFollowScaleAndChildOffsetsWhenTheyChange) {
    ln::GameObject* big = Static("Big", {0, 0}, {1, 1});
    big->transform().SetLocalScale({2, 3, 1});
    Step(1);
    EXPECT_NEAR(big->GetComponent<ln::Collider2D>()->bounds().size.x, 2.0f, 0.03f);
    EXPECT_NEAR(big->GetComponent<ln::Collider2D>()->bounds().size.y, 3.0f, 0.03f);

    ln::GameObject* body = Kinematic("Body", {10, 0}, {0.5f, 0.5f});
    ln::GameObject* arm = ln::GameObject::Create("Arm", &body->transform());
    arm->transform().SetLocalPosition({1, 0, 0});
    // The arm has no body of its own, so its circle belongs to the body of its parent and is
    // placed by the arm's local offset: 10 + 1 = 11 here, and 10 + 3 = 13 after the move.
    auto* armCol = arm->AddComponent<ln::CircleCollider2D>();
    EXPECT_NEAR(armCol->bounds().center.x, 11.0f, 1e-3f);
    arm->transform().SetLocalPosition({3, 0, 0});
    Step(1);
    EXPECT_NEAR(armCol->bounds().center.x, 13.0f, 1e-3f);
    // Moving the body carries the child's shape along unchanged.
    Body(body)->SetVelocity({1, 0});
    Step(10);
    EXPECT_NEAR(armCol->bounds().center.x, 13.2f, 1e-3f);
    EXPECT_NEAR(armCol->bounds().size.x, 1.0f, 1e-3f);
}

// Outlines are cleaned and split in buffers kept from one collider to the next: each collider
// built after another, and each rebuild, gets its own shape and nothing of the one before.
TEST_F(ColliderTest, OutlinesBuiltOneAfterAnotherKeepTheirOwnShapes) {
    // The two probe points are relative to the object's position. A row that stays out of the
    // world leaves them empty, since the loop skips its probes.
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        bool inWorld;
        Vec2 inside, outside;
    };
    const std::vector<Case> cases{
        {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, true, {0.5f, 1.5f}, {1.5f, 1.5f}},
        // Clockwise, with a doubled corner and a point on an edge: welded, straightened, turned.
        {"Tri", {{0, 0}, {0, 2}, {0, 2}, {1, 1}, {2, 0}}, true, {0.4f, 0.4f}, {1.5f, 1.5f}},
        {"Bowtie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, false, {}, {}},
        {"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true, {0.9f, 0.9f}, {1.5f, 0.5f}},
    };
    // All four are built before any is checked. The rejected bow tie comes right before the
    // square, so anything it left in the buffers would show up in the square's shape.
    std::vector<ln::PolygonCollider2D*> built;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        ln::GameObject* go = ln::GameObject::Create(cases[i].name);
        go->transform().SetPosition(ln::Vec2{static_cast<float>(i) * 10.0f, 0.0f});
        auto* poly = go->AddComponent<ln::PolygonCollider2D>();
        poly->SetPoints(cases[i].points);
        built.push_back(poly);
    }
    Step(1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const Vec2 at{static_cast<float>(i) * 10.0f, 0.0f};
        ASSERT_EQ(built[i]->isInWorld(), cases[i].inWorld);
        if (!cases[i].inWorld) continue;
        EXPECT_TRUE(built[i]->OverlapPoint(at + cases[i].inside));
        EXPECT_FALSE(built[i]->OverlapPoint(at + cases[i].outside));
    }
    // Mirroring the L rebuilds it after the others: its notch is now on the left.
    built[0]->transform().SetLocalScale({-1, 1, 1});
    // A negative x scale also reverses the direction in which the outline runs, so the rebuild has
    // to cope with that as well as with the mirrored positions.
    Step(1);
    EXPECT_TRUE(built[0]->OverlapPoint({-0.5f, 1.5f}));
    EXPECT_FALSE(built[0]->OverlapPoint({-1.5f, 1.5f}));
    EXPECT_TRUE(built[0]->OverlapPoint({-1.5f, 0.5f}));
    // The square stands at x = 30 and was not touched. It must still have its corner after the L
    // was rebuilt through the same buffers.
    EXPECT_TRUE(built[3]->OverlapPoint({30.9f, 0.9f}));
}

TEST_F(ColliderTest, ReparentingMovesAColliderToTheBodyAboveIt) {
    ln::Physics2D::SetGravity({0, 0});
    ln::GameObject* a = Kinematic("A", {0, 0}, {1, 1});
    ln::GameObject* b = Kinematic("B", {10, 0}, {1, 1});
    ln::GameObject* tool = ln::GameObject::Create("Tool", &a->transform());
    auto* col = tool->AddComponent<ln::CircleCollider2D>();
    EXPECT_EQ(col->attachedRigidbody(), Body(a));
    // Passing false keeps the local position, which is zero, instead of the world position. The
    // tool therefore jumps to B at x = 10, and the collider's body and bounds follow without a
    // step.
    tool->transform().SetParent(&b->transform(), false);
    EXPECT_EQ(col->attachedRigidbody(), Body(b));
    EXPECT_NEAR(col->bounds().center.x, 10.0f, 1e-3f);
    Body(b)->SetVelocity({0, 1});
    Step(10);
    EXPECT_NEAR(col->bounds().center.y, 0.2f, 1e-3f);
    tool->transform().SetParent(nullptr);
    EXPECT_EQ(col->attachedRigidbody(), nullptr);
    // With no body above it, the collider stays in the world on its own instead of dropping out.
    EXPECT_TRUE(col->isInWorld());
}

TEST_F(ColliderTest, FieldsAreReachedByNameAndLayerMasksReadLayerNames) {
    // Names have to be set before any mask is read by name, because lookups go through this table.
    // "Default" is found at layer 0 without being set here.
    ln::LayerMask::SetLayerName(8, "Player");
    ln::LayerMask::SetLayerName(17, "PlayerTrans");
    EXPECT_EQ(ln::LayerMask::NameToLayer("Player"), 8);
    EXPECT_EQ(ln::LayerMask::LayerToName(17), "PlayerTrans");
    EXPECT_EQ(ln::LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(ln::LayerMask::GetMask("Player", "PlayerTrans"), (1 << 8) | (1 << 17));
    EXPECT_EQ(ln::LayerMask::NameToLayer("Default"), 0);

    // Types are found by name only after registration, so this comes before the first lookup.
    ln::RegisterEngineTypes();
    ln::GameObject* g = ln::GameObject::Create("G");
    auto* box = g->AddComponent<ln::BoxCollider2D>();
    const ln::TypeInfo* type = ln::Types::Find("BoxCollider2D");
    ASSERT_NE(type, nullptr);
    ln::FieldContext ctx;
    std::string err;
    ASSERT_TRUE(type->FindField("size")->set(*box, ln::Json::array({2, 3}), ctx, err)) << err;
    ASSERT_TRUE(type->FindField("isTrigger")->set(*box, true, ctx, err)) << err;
    // Setting a field by name must reshape the collider just as its setter does: the height is 3
    // with no step in between.
    EXPECT_NEAR(box->bounds().size.y, 3.0f, 0.03f);
    EXPECT_TRUE(box->isTrigger());
    const ln::TypeInfo* rbType = ln::Types::Find("Rigidbody2D");
    ASSERT_NE(rbType, nullptr);
    EXPECT_NE(rbType->FindField("gravityScale"), nullptr);
    EXPECT_NE(rbType->FindField("constraints"), nullptr);

    ln::LayerMask mask;
    ASSERT_TRUE(ln::FieldCodec<ln::LayerMask>::Decode(ln::Json::array({"Player", "PlayerTrans"}), mask, ctx, err));
    EXPECT_EQ(mask.value, (1 << 8) | (1 << 17));
    // A plain number is read as the mask's bits and not as a layer index: 256 is 1 << 8, so it
    // contains layer 8.
    ASSERT_TRUE(ln::FieldCodec<ln::LayerMask>::Decode(256, mask, ctx, err));
    EXPECT_TRUE(mask.Contains(8));
    // No layer was named "Ground" in this test. An unknown name must fail and be reported, not
    // quietly give an empty mask.
    EXPECT_FALSE(ln::FieldCodec<ln::LayerMask>::Decode("Ground", mask, ctx, err));
    EXPECT_NE(err.find("Ground"), std::string::npos);
}

TEST_F(ColliderTest, PhysicsSettingsBelongToTheSceneThatSetThem) {
    // The settings are made inside the scene's build function, which runs during the load, so they
    // belong to the new scene and not to the one being left.
    engine().RegisterScene("Windy", [](ln::Scene&, std::string&) {
        ln::Physics2D::SetGravity({0, -2});
        ln::Physics2D::IgnoreLayerCollision(8, 9);
        Static("Floor", {0, 0}, {10, 1});
        return true;
    });
    engine().RegisterScene("Plain", [](ln::Scene&, std::string&) { return true; });
    ln::Physics2D::SetGravity({0, -30});  // the running scene's, until the load
    ASSERT_TRUE(engine().LoadNow("Windy", nullptr));
    EXPECT_EQ(ln::Physics2D::gravity(), Vec2(0, -2));
    EXPECT_TRUE(ln::Physics2D::GetIgnoreLayerCollision(8, 9));
    ln::GameObject* b = Dynamic("B", {0, 5}, {1, 1});
    Step(10);
    // Ten steps last 0.2 s, so the fall is about 0.5 * 2 * 0.04 = 0.04 units. Under the default
    // gravity it would be near 0.2, far outside the tolerance.
    EXPECT_NEAR(5.0f - b->transform().position().y, 0.5f * 2.0f * 0.04f, 0.01f);

    ASSERT_TRUE(engine().LoadNow("Plain", nullptr));
    // The plain scene sets nothing, so it must start from the defaults and inherit neither Windy's
    // gravity nor its ignored layer pair.
    EXPECT_EQ(ln::Physics2D::gravity(), Vec2(0, -9.81f));
    EXPECT_FALSE(ln::Physics2D::GetIgnoreLayerCollision(8, 9));
}

TEST_F(ColliderTest, DebugDrawOutlinesEveryCollider) {
    // The debug draw lists are shared by the whole program, so leftovers are cleared before
    // counting. Drawing is switched off and cleared again at the end to keep it out of later
    // tests.
    ln::DebugDraw::Clear();
    ln::DebugDraw::SetEnabled(true);
    Static("Box", {0, 0}, {1, 1});
    ln::GameObject::Create("Ball")->AddComponent<ln::CircleCollider2D>();
    ln::GameObject::Create("Line")->AddComponent<ln::EdgeCollider2D>();
    Step(1);
    // These are lower bounds, so additional marks in the drawing do not break the test.
    EXPECT_GE(ln::DebugDraw::lines().size(), 4u + 2u);
    EXPECT_GE(ln::DebugDraw::circles().size(), 1u);
    ln::DebugDraw::SetEnabled(false);
    ln::DebugDraw::Clear();
}

}  // namespace
