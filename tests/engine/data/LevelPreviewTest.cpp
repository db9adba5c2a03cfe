// The plan of a whole-level picture: bounds, drawing order, tile flips, terrain outlines.
#include <gtest/gtest.h>

#include "DataTest.h"
#include "engine/core/Scene.h"
#include "engine/data/LevelLoader.h"
#include "engine/data/LevelPreview.h"
#include "engine/data/Tilemap.h"

namespace {

class LevelPreviewTest : public lntest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        ln::LevelLoader::RegisterSceneProvider();
    }
};

TEST_F(LevelPreviewTest, PlanCoversTheLevelBackToFront) {
    std::string err;
    ASSERT_TRUE(ln::SceneManager::LoadSceneNow("Fixture", &err)) << err;
    const auto plan = ln::LevelPreview::Build(ln::SceneManager::GetActiveScene(), true);
    EXPECT_EQ(plan.min, (ln::Vec2{0, 0}));
    EXPECT_EQ(plan.max, (ln::Vec2{40, 10}));
    EXPECT_NEAR(plan.background.r, 0x33 / 255.0f, 1e-6f);

    const auto* map = ln::GameObject::Find("/Ground")->GetComponent<ln::Tilemap>();
    // Every tile, the guard's sprite, the lamp's glow is inactive, the two coins, the signpost.
    const std::size_t sprites = 1 + 2 + 1;
    ASSERT_EQ(plan.items.size(), map->tileCount() + sprites);
    // Tiles (sorting order 0 in "Default") come before the guard (order 5); the coins (order 0)
    // come after the tiles because they were made later.
    EXPECT_EQ(plan.items.back().sprite->name, "mini_guard");

    // The flipped ledge tile at cell (24, 2): world x 24..25, y 7..8, its picture mirrored.
    const ln::LevelPreview::Item* ledge = nullptr;
    for (const auto& it : plan.items)
        if (it.corners[0] == (ln::Vec2{24, 7})) ledge = &it;
    ASSERT_NE(ledge, nullptr);
    EXPECT_EQ(ledge->corners[2], (ln::Vec2{25, 8}));
    EXPECT_EQ(ledge->uv[0], (ln::Vec2{1, 0}));
    EXPECT_EQ(ledge->uv[1], (ln::Vec2{0, 0}));

    // The guard is flipped by its scale: its quad's corners swap sides, the picture does not.
    const auto& guard = plan.items.back();
    EXPECT_GT(guard.corners[0].x, guard.corners[1].x);

    // Terrain outlines: 3 boxes (4 edges each), the ramp's pieces, the rail's 2 segments.
    EXPECT_GE(plan.lines.size(), 3u * 4u + 2u * 3u + 2u);

    int w = 0, h = 0;
    ln::LevelPreview::ImageSize(plan, 64, 8192, w, h);
    EXPECT_EQ(w, 2560);
    EXPECT_EQ(h, 640);
    ln::LevelPreview::ImageSize(plan, 64, 1024, w, h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 256);
}

}  // namespace
