// Levels from Tiled maps: terrain, prefab instances with overrides and references, markers,
// scene settings, templates, infinite maps; loaded by name through the scene manager and run.
#include <gtest/gtest.h>

#include <algorithm>

#include "DataTest.h"
#include "engine/core/Scene.h"
#include "engine/data/LevelLoader.h"
#include "engine/data/PolygonSplitter.h"
#include "engine/data/SceneSettings.h"
#include "engine/data/Terrain.h"
#include "engine/data/Tilemap.h"

namespace {

using lntest::Hooks;
using lntest::TestCoin;
using lntest::TestGuard;
using lntest::TestLamp;

class LevelLoaderTest : public lntest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        ln::LevelLoader::RegisterSceneProvider();
    }
    static ln::GameObject* Find(const char* path) { return ln::GameObject::FindByPath(path); }
};

void ExpectNear(ln::Vec3 a, ln::Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
}

TEST_F(LevelLoaderTest, MapWithTerrainPrefabsAndReferencesLoadsByNameAndRuns) {
    std::string err;
    ASSERT_TRUE(ln::SceneManager::LoadSceneNow("fixture", &err)) << err;  // the file is Fixture.tmj
    EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), "Fixture");

    // Settings from the map's properties.
    ln::SceneSettings* s = ln::SceneSettings::Find();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject().name, "SceneSettings");
    EXPECT_FLOAT_EQ(s->pixelsPerUnit, 32.0f);
    EXPECT_EQ(s->gravity, (ln::Vec2{0, -20}));
    EXPECT_FLOAT_EQ(s->cameraSize, 6.0f);
    EXPECT_EQ(s->LayerIndex("Enemy"), 9);
    EXPECT_FALSE(s->Collide(9, 9));
    EXPECT_TRUE(s->Collide(8, 9));
    EXPECT_NEAR(s->backgroundColor.r, 0x33 / 255.0f, 1e-6f);  // Tiled writes #AARRGGBB
    EXPECT_NEAR(s->backgroundColor.a, 1.0f, 1e-6f);
    EXPECT_EQ(s->worldBoundsMin, (ln::Vec2{0, 0}));
    EXPECT_EQ(s->worldBoundsMax.y, 10.0f);
    EXPECT_EQ(s->worldBoundsMax.x, 40.0f);
    EXPECT_EQ(s->cameraBoundsMin, s->worldBoundsMin);

    // The tile layer: drawn tiles with their flips, terrain of few boxes on the layer's tag and layer.
    ln::GameObject* ground = Find("/Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->tag(), "Ground");
    EXPECT_EQ(ground->layer(), 10);
    auto* map = ground->GetComponent<ln::Tilemap>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->width(), 40);
    EXPECT_EQ(map->height(), 10);
    EXPECT_EQ(map->cellSize(), (ln::Vec2{1, 1}));
    EXPECT_EQ(ground->transform().position(), (ln::Vec3{0, 10, 0}));  // top-left corner of the grid
    EXPECT_EQ(map->TileAt(0, 5)->name, "mini_ground");
    EXPECT_EQ(map->TileAt(0, 9)->name, "mini_fill");
    EXPECT_EQ(map->TileAt(3, 4)->name, "mini_grass");
    EXPECT_EQ(map->TileAt(24, 2)->name, "mini_ground");
    EXPECT_EQ(map->FlipsAt(24, 2), ln::TileData::kFlipHorizontal);
    EXPECT_EQ(map->FlipsAt(0, 5), 0u);
    EXPECT_EQ(map->TileAt(30, 0), nullptr);
    EXPECT_EQ(map->tileCount(), 20u * 5u + 2u + 4u);
    EXPECT_EQ(map->tiles().size(), 4u);  // "no tile" + three kinds used
    auto* terrain = ground->GetComponent<ln::Terrain>();
    ASSERT_NE(terrain, nullptr);
    // The 20 x 5 block, the ledge tile and the floating platform; the grass tuft is not solid.
    ASSERT_EQ(terrain->geometry.boxes.size(), 3u);
    const auto& block = terrain->geometry.boxes[1];
    EXPECT_EQ(block.size, (ln::Vec2{20, 5}));
    EXPECT_EQ(block.center, (ln::Vec2{10, -7.5f}));  // local to the grid's top-left: world y 0..5

    // Markers are plain objects with their names, at their points (y up).
    ln::GameObject* left = Find("/Objects/MarkerL");
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->components().size() == 1);
    ExpectNear(left->transform().position(), {2, 6, 0}, "marker");

    // Three prefab instances: a guard placed as a flipped tile object, a lamp by the older "type",
    // a coin at a point; references between them and to the markers.
    ln::GameObject* guardObject = Find("/Objects/Guard A");
    ASSERT_NE(guardObject, nullptr);
    auto* guard = guardObject->GetComponent<TestGuard>();
    ASSERT_NE(guard, nullptr);
    ExpectNear(guardObject->transform().position(), {3.5f, 5, 0}, "guard stands on the ground at its tile's bottom centre");
    EXPECT_FLOAT_EQ(guardObject->transform().localScale().x, -1.0f);  // flipped: faces left
    EXPECT_EQ(guard->hp, 7);
    EXPECT_EQ(guard->hpAtAwake, 7);
    EXPECT_TRUE(guard->markersAtAwake);
    EXPECT_EQ(guard->markerL.get(), &left->transform());
    EXPECT_EQ(guard->home, (ln::Vec2{1.5f, 2}));
    EXPECT_NEAR(guard->tint.a, 128 / 255.0f, 1e-6f);
    EXPECT_NEAR(guard->tint.r, 1.0f, 1e-6f);
    ln::GameObject* lamp = Find("/Objects/Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(guard->target.get(), lamp);
    ExpectNear(lamp->transform().position(), {11, 6, 0}, "a rectangle's centre");
    auto* l = lamp->GetComponent<TestLamp>();
    EXPECT_EQ(l->owner.get(), guard);
    EXPECT_FLOAT_EQ(l->brightness, 0.25f);
    EXPECT_TRUE(l->glowAtAwake);  // the prefab's own reference survives the level's overrides
    ln::GameObject* coin = Find("/Objects/Coin");  // no name in the map: the prefab's
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->GetComponent<TestCoin>()->value, 10);
    // A tile object without a class is a marker that shows its tile.
    ln::GameObject* sign = Find("/Objects/Signpost");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->tag(), "Sign");
    ASSERT_NE(sign->GetComponent<ln::SpriteRenderer>(), nullptr);
    EXPECT_EQ(sign->GetComponent<ln::SpriteRenderer>()->sprite->name, "mini_fill");

    // Shapes on a collision object layer: a concave polygon in convex pieces, a polyline chain.
    auto* ramp = Find("/Slopes/Ramp")->GetComponent<ln::Terrain>();
    ASSERT_NE(ramp, nullptr);
    EXPECT_EQ(ramp->gameObject().tag(), "Ground");
    EXPECT_GE(ramp->geometry.polygons.size(), 2u);
    float area = 0;
    for (const auto& piece : ramp->geometry.polygons) {
        EXPECT_LE(piece.size(), 8u);
        area += ln::PolygonSplitter::SignedArea(piece);
        EXPECT_TRUE(ln::PolygonSplitter::IsConvex(piece));
    }
    EXPECT_NEAR(area, 4 * 1 + 1 * 2, 1e-4f);  // 4 x 1 floor and a 1 x 2 post, in tiles
    auto* rail = Find("/Slopes/Rail")->GetComponent<ln::Terrain>();
    ASSERT_EQ(rail->geometry.chains.size(), 1u);
    EXPECT_EQ(rail->geometry.chains[0].points.size(), 3u);
    EXPECT_FALSE(rail->geometry.chains[0].loop);

    // It runs: everything woke once, the guard walks toward its right marker.
    EXPECT_EQ(Hooks().awake, 4);  // guard, lamp, the lamp's coin, the coin
    const float x0 = guardObject->transform().position().x;
    Frames(30);
    EXPECT_EQ(Hooks().start, 1);
    EXPECT_NEAR(guardObject->transform().position().x - x0, 3.0f * 0.5f, 0.05f);  // the prefab's speed for half a second
}

TEST_F(LevelLoaderTest, InfiniteMapWithChunksTemplatesOffsetsAndRotation) {
    std::string err;
    ASSERT_TRUE(ln::SceneManager::LoadSceneNow("Infinite", &err)) << err;
    // 16 pixels per unit: a 32 px tile is 2 x 2; the lowest chunk's bottom edge is y = 0.
    auto* map = Find("/Ground")->GetComponent<ln::Tilemap>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->width(), 32);
    EXPECT_EQ(map->height(), 16);
    EXPECT_EQ(map->cellSize(), (ln::Vec2{2, 2}));
    EXPECT_EQ(map->transform().position(), (ln::Vec3{-32, 32, 0}));  // chunk (-16, 0)'s top-left corner
    EXPECT_EQ(map->TileAt(16, 14)->name, "mini_ground");
    EXPECT_EQ(map->FlipsAt(16, 14), ln::TileData::kFlipVertical);
    // Outline terrain: the bottom row and the bump on it, one loop, solid on its left.
    auto* terrain = Find("/Ground")->GetComponent<ln::Terrain>();
    ASSERT_EQ(terrain->geometry.chains.size(), 1u);
    const auto& loop = terrain->geometry.chains[0];
    EXPECT_TRUE(loop.loop);
    EXPECT_EQ(loop.points.size(), 8u);
    EXPECT_EQ(loop.points.front(), (ln::Vec2{0, -32}));  // local: the grid's bottom-left corner
    EXPECT_GT(ln::PolygonSplitter::SignedArea(loop.points), 0.0f);

    // A template instance: the template's class, tile and fields under the instance's own values.
    ln::GameObject* g = Find("/Things/Templated Guard");
    ASSERT_NE(g, nullptr);
    auto* guard = g->GetComponent<TestGuard>();
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->hp, 4);
    EXPECT_FLOAT_EQ(guard->speed, 9.0f);
    ExpectNear(g->transform().position(), {3, 3, 0}, "layer offset + tile object bottom centre");
    // A rectangle turned 90 degrees clockwise in Tiled stands at its turned centre, rotated -90.
    ln::GameObject* gate = Find("/Things/Gate");
    ASSERT_NE(gate, nullptr);
    ExpectNear(gate->transform().position(), {5, 27, 0}, "turned rectangle");
    EXPECT_NEAR(gate->transform().rotation(), -90.0f, 1e-4f);
    Frames(2);
}

TEST_F(LevelLoaderTest, ExampleLevelOfTheDocsLoadsAndRuns) {
    ln::Assets::SetRoot(LN_SOURCE_ASSETS);
    std::string err;
    ASSERT_TRUE(ln::SceneManager::LoadSceneNow("examplegrove", &err)) << err;
    EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), "ExampleGrove");
    ln::SceneSettings* s = ln::SceneSettings::Find();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->pixelsPerUnit, 64.0f);
    EXPECT_EQ(s->music, "theme_truc");
    EXPECT_EQ(s->backgroundLayers.size(), 3u);
    EXPECT_EQ(s->LayerIndex("Disguise"), 17);
    EXPECT_EQ(s->worldBoundsMax, (ln::Vec2{30, 10}));

    auto* ground = Find("/Ground")->GetComponent<ln::Terrain>();
    ASSERT_NE(ground, nullptr);
    EXPECT_LE(ground->geometry.boxes.size(), 3u);  // two stretches of ground and a platform
    EXPECT_EQ(Find("/Ground")->GetComponent<ln::Tilemap>()->TileAt(0, 7)->name, "truc_ground_top_left");
    auto* kill = Find("/Hazards/KillZone");
    ASSERT_NE(kill, nullptr);
    EXPECT_EQ(kill->tag(), "KillZone");
    EXPECT_TRUE(kill->GetComponent<ln::Terrain>()->isTrigger);
    ln::GameObject* gate = Find("/Objects/Finish");
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(gate->transform().Find("CoinRight")->gameObject().GetComponent<ln::SpriteRenderer>()->flipX);
    auto* coin2 = Find("/Objects/Coin 2")->GetComponent<ln::SpriteRenderer>();
    EXPECT_NEAR(coin2->color.b, 0.0f, 1e-6f);  // #ffffd700: gold
    auto* lantern = Find("/Objects/Bamboo lantern")->GetComponent<ln::SpriteRenderer>();
    ASSERT_NE(lantern, nullptr);
    EXPECT_EQ(lantern->sprite->name, "truc_deco_lantern");
    Frames(10);
    EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), "ExampleGrove");
}

TEST_F(LevelLoaderTest, AFailedBuildOutsideASceneLoadLeavesNothing) {
    ln::GameObject::Create("Existing");
    const std::size_t before = engine().activeScene().objectCount();
    std::string err;
    EXPECT_FALSE(ln::LevelLoader::Build(LN_TEST_DATA "/levels/scenes/broken/dangling_reference.tmj", err));
    EXPECT_NE(err.find("dangling reference to object 99"), std::string::npos) << err;
    EXPECT_EQ(engine().activeScene().objectCount(), before);
    EXPECT_EQ(Hooks().awake, 0);
    Frames(1);
    EXPECT_EQ(Hooks().start, 0);
}

}  // namespace
