// A loaded level in the physics world: terrain colliders that bodies rest on and rays hit, with
// the layer's tag and layer; the map's gravity, layer names and collision matrix.
#include <gtest/gtest.h>

#include <vector>

#include "DataTest.h"
#include "engine/core/Scene.h"
#include "engine/data/LevelLoader.h"
#include "engine/data/LevelPhysics.h"
#include "engine/data/Terrain.h"
#include "engine/data/TerrainShapes.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

class LevelPhysicsTest : public lntest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        ln::LevelLoader::RegisterSceneProvider();
    }
    // A dynamic ball dropped at a point.
    static ln::Rigidbody2D* Drop(ln::Vec2 at, float radius) {
        ln::GameObject* ball = ln::GameObject::Create("Ball");
        ball->transform().SetPosition(at);
        auto* body = ball->AddComponent<ln::Rigidbody2D>();
        ball->AddComponent<ln::CircleCollider2D>()->SetRadius(radius);
        return body;
    }
};

TEST_F(LevelPhysicsTest, TerrainBecomesStaticCollidersThatHoldBodiesAndMeetRays) {
    std::string err;
    ASSERT_TRUE(ln::SceneManager::LoadSceneNow("Fixture", &err)) << err;
    EXPECT_EQ(ln::Physics2D::gravity(), (ln::Vec2{0, -20}));
    EXPECT_EQ(ln::LayerMask::NameToLayer("Enemy"), 9);
    EXPECT_TRUE(ln::Physics2D::GetIgnoreLayerCollision(9, 9));
    EXPECT_FALSE(ln::Physics2D::GetIgnoreLayerCollision(8, 9));

    ln::GameObject* ground = ln::GameObject::Find("/Ground");
    std::vector<ln::BoxCollider2D*> boxes;
    ground->GetComponents(boxes);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1]->size(), (ln::Vec2{20, 5}));
    for (auto* b : boxes) EXPECT_TRUE(b->isInWorld());
    std::vector<ln::PolygonCollider2D*> ramp;
    ln::GameObject::Find("/Slopes/Ramp")->GetComponents(ramp);
    EXPECT_GE(ramp.size(), 2u);
    EXPECT_NE(ln::GameObject::Find("/Slopes/Rail")->GetComponent<ln::EdgeCollider2D>(), nullptr);

    // A ray down onto the block meets its top at y = 5, on the layer's tag and layer.
    const ln::RaycastHit2D hit = ln::Physics2D::Raycast({10, 9}, {0, -1}, 20, ln::LayerMask::GetMask("Ground"));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, 5.0f, 1e-3f);
    EXPECT_EQ(hit.collider->tag(), "Ground");
    EXPECT_EQ(hit.collider->gameObject().layer(), 10);

    // A ball dropped on the block comes to rest on it under the map's gravity.
    ln::Rigidbody2D* ball = Drop({8, 8}, 0.25f);
    Seconds(2.0);
    EXPECT_NEAR(ball->transform().position().y, 5.25f, 0.03f);
}

TEST_F(LevelPhysicsTest, OutlineTerrainHoldsBodiesFromOutside) {
    std::string err;
    ASSERT_TRUE(ln::SceneManager::LoadSceneNow("Infinite", &err)) << err;
    auto* edge = ln::GameObject::Find("/Ground")->GetComponent<ln::EdgeCollider2D>();
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->points().size(), 9u);  // the loop's 8 corners, closed on the first
    EXPECT_EQ(edge->points().front(), edge->points().back());
    // The bottom row of tiles is world y 0..2 (2 units a tile); a ball lands on its top.
    ln::Rigidbody2D* ball = Drop({-10, 6}, 0.5f);
    Seconds(2.0);
    EXPECT_NEAR(ball->transform().position().y, 2.5f, 0.05f);
}

TEST_F(LevelPhysicsTest, TriggerShapesAndAFailedLevelLeavesTheLayerNamesAsTheyWere) {
    ln::Assets::SetRoot(LN_SOURCE_ASSETS);
    std::string err;
    ASSERT_TRUE(ln::SceneManager::LoadSceneNow("ExampleGrove", &err)) << err;
    auto* kill = ln::GameObject::Find("/Hazards/KillZone")->GetComponent<ln::BoxCollider2D>();
    ASSERT_NE(kill, nullptr);
    EXPECT_TRUE(kill->isTrigger());
    EXPECT_EQ(ln::LayerMask::NameToLayer("Disguise"), 17);

    // A level that names layer 12 and then fails: the name does not stay behind.
    ln::Assets::SetRoot(LN_TEST_DATA "/levels");
    ln::LevelLoader::RegisterSceneProvider();
    nlohmann::json broken = {{"type", "map"}, {"tilewidth", 32}, {"tileheight", 32}, {"width", 1}, {"height", 1},
                             {"properties", {{{"name", "layerNames"}, {"type", "string"}, {"value", "12:Brittle"}}}},
                             {"layers", {{{"type", "objectgroup"}, {"name", "O"},
                                          {"objects", {{{"id", 1}, {"class", "Nobody"}}}}}}}};
    EXPECT_FALSE(ln::LevelLoader::BuildJson(broken, ln::Assets::Path("scenes/mem.tmj"), err));
    EXPECT_NE(err.find("unknown prefab 'Nobody'"), std::string::npos) << err;
    EXPECT_EQ(ln::LayerMask::NameToLayer("Brittle"), -1);
    EXPECT_EQ(ln::LayerMask::NameToLayer("Disguise"), 17);
}

TEST_F(LevelPhysicsTest, AnOutlinedCavityHoldsWhatIsInsideIt) {
    // A 9 x 7 block of rock with a 7 x 5 cave in it, outlined: an outer loop and a hole's loop.
    ln::TileGrid grid(9, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) grid.Set(x, y, x == 0 || y == 0 || x == 8 || y == 6);
    ln::GameObject* rock = ln::GameObject::Create("Rock");
    auto* terrain = rock->AddComponent<ln::Terrain>();
    for (const auto& loop : ln::TerrainShapes::TraceOutlines(grid)) {
        ln::TerrainGeometry::Chain chain;
        chain.loop = true;
        for (const auto p : loop) chain.points.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
        terrain->geometry.chains.push_back(std::move(chain));
    }
    ASSERT_EQ(terrain->geometry.chains.size(), 2u);
    ln::LevelPhysics::AttachTerrainColliders(*terrain);
    // A ball in the cave lands on its floor (y = 1); one on top of the rock stays on top (y = 7).
    ln::Rigidbody2D* inside = Drop({4.5f, 3.5f}, 0.25f);
    ln::Rigidbody2D* outside = Drop({4.5f, 9.0f}, 0.25f);
    Seconds(2.0);
    EXPECT_NEAR(inside->transform().position().y, 1.25f, 0.03f);
    EXPECT_NEAR(outside->transform().position().y, 7.25f, 0.03f);
}

}  // namespace

namespace {

// Tiled writes a map's properties sorted by name, so the collision pairs come before the layer
// names they use: the loader reads the names first, whatever the order.
TEST_F(LevelPhysicsTest, CollisionPairsMayComeBeforeTheLayerNamesTheyName) {
    const ln::Json map = ln::Json::parse(R"({
        "type": "map", "orientation": "orthogonal", "renderorder": "right-down", "infinite": false,
        "width": 1, "height": 1, "tilewidth": 64, "tileheight": 64, "tilesets": [],
        "layers": [{"type": "objectgroup", "name": "Objects", "objects": []}],
        "properties": [
            {"name": "ignoreCollisions", "type": "string", "value": "Foe/Foe, Hero/Foe"},
            {"name": "layerNames", "type": "string", "value": "12:Hero, 13:Foe"}
        ]})");
    std::string err;
    ASSERT_TRUE(ln::LevelLoader::BuildJson(map, LN_TEST_DATA "/levels/scenes/sorted.tmj", err)) << err;
    EXPECT_EQ(ln::LayerMask::NameToLayer("Foe"), 13);
    EXPECT_TRUE(ln::Physics2D::GetIgnoreLayerCollision(13, 13));
    EXPECT_TRUE(ln::Physics2D::GetIgnoreLayerCollision(12, 13));
    EXPECT_FALSE(ln::Physics2D::GetIgnoreLayerCollision(12, 12));
}

}  // namespace
