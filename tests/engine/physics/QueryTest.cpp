// Ray, line and overlap queries: first hits, lengths, masks, triggers, rays starting inside.
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/physics/EdgeCollider2D.h"

namespace {

using namespace lntest;
using ln::Physics2D;
using ln::Vec2;

// The boxes span x 1.5 to 2.5, 3.5 to 4.5 and 5.5 to 6.5, with tops at y 0.5; the distances and
// points expected below follow from these edges. Queries run straight after set-up, with no
// physics step in between.
class QueryTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Three unit boxes on the x axis at 2, 4 and 6; the first on layer 3.
        a = Static("A", {2, 0}, {1, 1});
        a->SetLayer(3);
        b = Static("B", {4, 0}, {1, 1});
        c = Static("C", {6, 0}, {1, 1});
    }
    // Keeps the order of the results, so the comparisons below check the order of the colliders as
    // well as which ones were found.
    static std::vector<std::string> Names(const std::vector<ln::Collider2D*>& cs) {
        std::vector<std::string> out;
        for (auto* x : cs) out.push_back(x->gameObject().name);
        return out;
    }
    ln::GameObject* a = nullptr;
    ln::GameObject* b = nullptr;
    ln::GameObject* c = nullptr;
};

TEST_F(QueryTest, RayStopsAtTheFirstHitAndReportsPointNormalAndDistance) {
    // The direction has length 2, yet the distance expected is 1.5, in world units and not in
    // multiples of the vector. The fraction is that distance over the ray's length: 1.5 / 10 =
    // 0.15.
    const ln::RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, 10.0f, ln::LayerMask::kEverything);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name, "A");
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 0.15f, 1e-5f);
    EXPECT_EQ(hit.transform(), &a->transform());
    // A has a collider but no Rigidbody2D, so transform() has to lead to the collider's own
    // object.
    EXPECT_EQ(hit.rigidbody, nullptr);

    // From above, down onto C: the normal points up.
    const ln::RaycastHit2D down = Physics2D::Raycast({6.2f, 5}, {0, -1});
    // x 6.2 lies within C's 5.5 to 6.5, so the ray lands on the top face, at y 0.5. Length and
    // mask are left to their defaults.
    ASSERT_TRUE(down);
    EXPECT_EQ(down.collider->gameObject().name, "C");
    EXPECT_NEAR(down.point.y, 0.5f, 1e-4f);
    EXPECT_NEAR(down.normal.y, 1.0f, 1e-4f);
}

TEST_F(QueryTest, RayHonoursLengthAndMask) {
    // The near faces of A and B are at 1.5 and 3.5: lengths 1.4 and 1.6 fall either side of the
    // first, and 3.4 stops just short of the second.
    struct Case {
        float distance;
        int mask;
        const char* expect;  // "" for no hit
    } cases[] = {
        {1.4f, ln::LayerMask::kEverything, ""},
        {1.6f, ln::LayerMask::kEverything, "A"},
        {10.0f, ~(1 << 3), "B"},        // A's layer is left out
        {3.4f, ~(1 << 3), ""},          // and B is out of reach
        {10.0f, 1 << 3, "A"},
        {10.0f, 1 << 7, ""},
        {0.0f, ln::LayerMask::kEverything, ""},
    };
    for (const Case& k : cases) {
        const ln::RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, k.distance, k.mask);
        EXPECT_EQ(hit ? hit.collider->gameObject().name : std::string(), k.expect)
            << "distance " << k.distance << " mask " << k.mask;
    }
    // A zero direction points nowhere, so it meets nothing even with a length of 10.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 10.0f, ln::LayerMask::kEverything));
}

TEST_F(QueryTest, RaycastAllListsEveryColliderNearestFirst) {
    const auto hits = Physics2D::RaycastAll({0, 0}, {1, 0}, 100.0f, ln::LayerMask::kEverything);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject().name, "A");
    EXPECT_EQ(hits[1].collider->gameObject().name, "B");
    EXPECT_EQ(hits[2].collider->gameObject().name, "C");
    EXPECT_NEAR(hits[2].distance, 5.5f, 1e-4f);

    std::vector<ln::RaycastHit2D> reused;
    reused.reserve(8);
    const auto* data = reused.data();
    // A reach of 4 takes in A at 1.5 and B at 3.5 but not C at 5.5. The unchanged data pointer
    // shows that the results went into the reserved storage without a reallocation.
    EXPECT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {1, 0}, reused, 4.0f, ln::LayerMask::kEverything), 2);
    EXPECT_EQ(reused.data(), data);
}

TEST_F(QueryTest, RaysStartingInsideAColliderHitItAtTheOriginUnlessTurnedOff) {
    const ln::RaycastHit2D inside = Physics2D::Raycast({2, 0}, {1, 0}, 10.0f, ln::LayerMask::kEverything);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.collider->gameObject().name, "A");
    EXPECT_EQ(inside.point, Vec2(2, 0));
    EXPECT_EQ(inside.distance, 0.0f);
    EXPECT_EQ(inside.fraction, 0.0f);
    // There is no surface crossing at the origin, so the normal expected is the ray's direction
    // reversed.
    EXPECT_NEAR(inside.normal.x, -1.0f, 1e-5f);

    // With the setting off, A is passed over entirely, its far side included: the single ray goes
    // on to B, and the full list holds just B and C.
    Physics2D::SetQueriesStartInColliders(false);
    const ln::RaycastHit2D out = Physics2D::Raycast({2, 0}, {1, 0}, 10.0f, ln::LayerMask::kEverything);
    ASSERT_TRUE(out);
    EXPECT_EQ(out.collider->gameObject().name, "B");
    const auto all = Physics2D::RaycastAll({2, 0}, {1, 0}, 10.0f, ln::LayerMask::kEverything);
    EXPECT_EQ(all.size(), 2u);
}

TEST_F(QueryTest, TriggersAreSeenUnlessQueriesAreToldToSkipThem) {
    // The zone spans x 0.75 to 1.25 and y -2 to 2, so it lies in front of A on the ray and is
    // alone in covering the point (1, 1).
    Static("Zone", {1, 0}, {0.5f, 4}, true);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->gameObject().name, "Zone");
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({1, 1})), std::vector<std::string>{"Zone"});
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f, ln::LayerMask::kEverything).collider->gameObject().name, "A");
    EXPECT_TRUE(Physics2D::OverlapPointAll({1, 1}).empty());
}

TEST_F(QueryTest, LinecastIsBlockedByAColliderBetweenAndClearAroundIt) {
    const ln::RaycastHit2D blocked = Physics2D::Linecast({4, 3}, {4, -3});
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocked.collider->gameObject().name, "B");
    EXPECT_NEAR(blocked.point.y, 0.5f, 1e-4f);
    EXPECT_NEAR(blocked.normal.y, 1.0f, 1e-4f);
    EXPECT_FALSE(Physics2D::Linecast({0, 2}, {8, 2}));    // passes above every box
    // The line ends at y 0.6, which is 0.1 above B's top.
    EXPECT_FALSE(Physics2D::Linecast({4, 3}, {4, 0.6f}));  // stops short of B
    EXPECT_EQ(Physics2D::LinecastAll({0, 0}, {8, 0}, ln::LayerMask::kEverything).size(), 3u);
}

TEST_F(QueryTest, CircleAndBoxOverlapsReturnEveryColliderInside) {
    // A body with a collider on a child object, and a terrain line crossing the area.
    ln::GameObject* body = Dynamic("Body", {4, 2}, {0.5f, 0.5f});
    ln::GameObject* hand = ln::GameObject::Create("Hand", &body->transform());
    // Puts the hand's centre at (4.5, 2), clear of Body, whose right edge is at x 4.25; the point
    // query further down relies on that gap.
    hand->transform().SetLocalPosition({0.5f, 0, 0});
    hand->AddComponent<ln::CircleCollider2D>()->SetRadius(0.2f);
    ln::GameObject* line = ln::GameObject::Create("Line");
    line->AddComponent<ln::EdgeCollider2D>()->SetPoints({{0, -1}, {3, -1}, {6, -1}, {9, -1}});
    Static("Far", {20, 0}, {1, 1});

    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({4, 0}, 3.0f, ln::LayerMask::kEverything)),
              (std::vector<std::string>{"A", "B", "C", "Body", "Hand", "Line"}));
    // B reaches 0.5 from the centre on each side, so a circle of radius 0.2 lies wholly inside it
    // and still has to find it.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({4, 0}, 0.2f, ln::LayerMask::kEverything)),
              std::vector<std::string>{"B"});
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({4, 0}, 3.0f, ~(1 << 3))),
              (std::vector<std::string>{"B", "C", "Body", "Hand", "Line"}));
    // The single result is the first of the list above, not the nearest: B contains the centre,
    // yet A is expected.
    EXPECT_EQ(Physics2D::OverlapCircle({4, 0}, 3.0f, ln::LayerMask::kEverything)->gameObject().name, "A");
    EXPECT_EQ(Physics2D::OverlapCircle({4, 10}, 1.0f), nullptr);

    // A flat box above the three meets none; lowered onto their tops it meets all three, and so
    // does a tall one turned flat.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({4, 1.2f}, {5, 0.2f}, 0.0f, ln::LayerMask::kEverything)),
              std::vector<std::string>{});
    // The box spans y 0.45 to 0.65, so it dips 0.05 below the tops at 0.5.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({4, 0.55f}, {5, 0.2f}, 0.0f, ln::LayerMask::kEverything)),
              (std::vector<std::string>{"A", "B", "C"}));
    // The angle is in degrees: a quarter turn makes the box 10 wide and 0.2 high, covering x -1 to
    // 9 and staying above the line at y -1.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({4, 0}, {0.2f, 10}, 90.0f, ln::LayerMask::kEverything)),
              (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({4.5f, 2.0f}, ln::LayerMask::kEverything)),
              std::vector<std::string>{"Hand"});
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}, ln::LayerMask::kEverything)->gameObject().name, "A");

    std::vector<ln::Collider2D*> found;
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({4, 0}, 0.2f, found), 1);
    // Reuses the vector that held one result; the count is for this query alone. The mask drops A,
    // and Body and Line lie outside y -0.5 to 0.5, which leaves B and C.
    EXPECT_EQ(Physics2D::OverlapBoxNonAlloc({4, 0}, {10, 1}, 0.0f, found, ~(1 << 3)), 2);
}

TEST_F(QueryTest, ObjectsBeingDestroyedVanishFromQueriesAtOnce) {
    // No frame runs after this call, so the queries have to skip the object while its destruction
    // is still pending.
    ln::Destroy(a);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f, ln::LayerMask::kEverything).collider->gameObject().name, "B");
    // The circle covers x 1 to 3 and B starts at 3.5, so with A gone nothing is left to find.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({2, 0}, 1.0f, ln::LayerMask::kEverything)), std::vector<std::string>{});
    // A disabled collider must drop out just as promptly, although its object lives on.
    b->GetComponent<ln::Collider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f, ln::LayerMask::kEverything).collider->gameObject().name, "C");
}

TEST_F(QueryTest, RayAgainstACircleAndABodyReportsTheBody) {
    ln::GameObject* ball = ln::GameObject::Create("Ball");
    ball->transform().SetPosition(Vec2{0, 3});
    auto* rb = ball->AddComponent<ln::Rigidbody2D>();
    rb->SetBodyType(ln::RigidbodyType2D::Kinematic);
    ball->AddComponent<ln::CircleCollider2D>()->SetRadius(1.0f);
    // A ray along y = 3.5 meets the circle at x = -sqrt(0.75); the normal leans up and left.
    const ln::RaycastHit2D hit = Physics2D::Raycast({-5, 3.5f}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.rigidbody, rb);
    EXPECT_EQ(hit.transform(), &ball->transform());
    EXPECT_NEAR(hit.point.x, -std::sqrt(0.75f), 1e-4f);
    // The normal is the hit point minus the centre (0, 3), over the radius 1: (-0.866, 0.5).
    EXPECT_NEAR(hit.normal.x, -std::sqrt(0.75f), 1e-4f);
    EXPECT_NEAR(hit.normal.y, 0.5f, 1e-4f);
}

}  // namespace
