// The plan of a whole-level picture: bounds, drawing order, tile flips, terrain outlines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "DataTest.h"
#include "engine/core/Scene.h"
#include "engine/data/Assets.h"
#include "engine/data/LevelLoader.h"
#include "engine/data/LevelPreview.h"
#include "engine/data/Tilemap.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/GameRun.h"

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

TEST_F(LevelPreviewTest, TileQuadsApplyFlipsInTiledsOrderAndViewsPickTheirCells) {
    ln::GameObject* go = ln::GameObject::Create("Tiles");
    auto* map = go->AddComponent<ln::Tilemap>();
    map->Resize(10, 4, {1, 1}, 32);
    ln::Sprite tile, big;
    tile.rect = {0, 0, 32, 32};
    big.rect = {0, 0, 96, 64};  // 3 x 2 cells
    struct Case {
        std::uint32_t flips;
        ln::Vec2 bottomLeft;  // the uv shown at the quad's bottom-left corner
        ln::Vec2 bottomRight;
    };
    using D = ln::TileData;
    const Case cases[] = {
        {0, {0, 0}, {1, 0}},
        {D::kFlipHorizontal, {1, 0}, {0, 0}},
        {D::kFlipVertical, {0, 1}, {1, 1}},
        // Mirrored across the top-left to bottom-right diagonal: the bottom-right corner stays,
        // the bottom-left shows the picture's top-right.
        {D::kFlipDiagonal, {1, 1}, {1, 0}},
        // A quarter turn clockwise: the picture's bottom-right comes to the bottom-left, its
        // top-right to the bottom-right.
        {D::kFlipDiagonal | D::kFlipHorizontal, {1, 0}, {1, 1}},
        // A quarter turn counter-clockwise: top-left to bottom-left, bottom-left to bottom-right.
        {D::kFlipDiagonal | D::kFlipVertical, {0, 1}, {0, 0}},
        // Half a turn.
        {D::kFlipHorizontal | D::kFlipVertical, {1, 1}, {0, 1}},
    };
    for (const Case& c : cases) {
        map->SetTile(1, 2, &tile, c.flips);
        ln::TileQuad q;
        ASSERT_TRUE(map->CellQuad(1, 2, q));
        EXPECT_EQ(q.corners[0], (ln::Vec2{1, -3}));
        EXPECT_EQ(q.corners[2], (ln::Vec2{2, -2}));
        EXPECT_EQ(q.uv[0], c.bottomLeft) << c.flips;
        EXPECT_EQ(q.uv[1], c.bottomRight) << c.flips;
    }
    ln::TileQuad q;
    EXPECT_FALSE(map->CellQuad(0, 0, q));
    int x0, y0, x1, y1;
    map->CellRange({2.5f, -2.5f}, {4.5f, -0.5f}, x0, y0, x1, y1);
    EXPECT_EQ((std::vector<int>{x0, y0, x1, y1}), (std::vector<int>{2, 0, 5, 3}));
    map->CellRange({-50, -50}, {50, 50}, x0, y0, x1, y1);
    EXPECT_EQ((std::vector<int>{x0, y0, x1, y1}), (std::vector<int>{0, 0, 10, 4}));
    // A tile three cells wide reaches two cells to its right: the view widens to the left.
    map->SetTile(0, 3, &big);
    map->CellRange({2.5f, -2.5f}, {4.5f, -0.5f}, x0, y0, x1, y1);
    EXPECT_EQ((std::vector<int>{x0, y0, x1, y1}), (std::vector<int>{0, 0, 5, 4}));
}

// The width and height a PNG file declares.
bool PngSize(const std::string& path, int& w, int& h) {
    std::ifstream f(path, std::ios::binary);
    unsigned char b[24] = {};
    if (!f.read(reinterpret_cast<char*>(b), 24)) return false;
    w = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
    h = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
    return true;
}

TEST_F(LevelPreviewTest, PictureShowsTheWholeLevelAndPutsTheViewBack) {
    ln::Renderer& renderer = engine().System<ln::Renderer>();
    std::string err;
    ASSERT_TRUE(renderer.OpenHeadless(320, 180, &err)) << err;
    ASSERT_TRUE(ln::SceneManager::LoadSceneNow("Fixture", &err)) << err;
    Frames(1);
    // Sampled as the picture is drawn: a pixel inside the ground block and one of open sky.
    ln::Color ground, sky;
    renderer.AddDrawHooks({}, [&] {
        renderer.ReadPixel(10 * 32 + 16, (10 - 2) * 32 + 16, ground);  // world (10.5, 1.5)
        renderer.ReadPixel(35 * 32, 32, sky);                          // world (35, 9)
    });
    const std::string path =
        (std::filesystem::temp_directory_path() / ("ln-preview-test-" + std::to_string(::getpid()) + ".png")).string();
    std::filesystem::remove(path);
    ASSERT_TRUE(ln::LevelPreview::SavePicture(path, err)) << err;
    int w = 0, h = 0;
    ASSERT_TRUE(PngSize(path, w, h));
    EXPECT_EQ(w, 1280);  // 40 x 10 units at 32 px per unit
    EXPECT_EQ(h, 320);
    EXPECT_NEAR(sky.r, 0x33 / 255.0f, 0.01f);  // the map's background colour
    EXPECT_NEAR(sky.b, 0x99 / 255.0f, 0.01f);
    EXPECT_NEAR(ground.b, 128 / 255.0f, 0.01f);  // the fixture tiles' blue channel
    EXPECT_NEAR(ground.a, 1.0f, 0.01f);
    // The run's own view is back.
    EXPECT_EQ(renderer.view().targetWidth, 320);
    EXPECT_EQ(renderer.view().targetHeight, 180);
    EXPECT_EQ(ln::GameObject::Find("LevelPreviewCamera"), nullptr);
    std::filesystem::remove(path);
}

// A level run covers its view with overlays: a fade sprite on the "UI" sorting layer and the HUD's
// screen canvas. The picture shows the level under them, and the run gets them back.
TEST_F(LevelPreviewTest, PictureLeavesOutTheScreensOverlays) {
    ln::Renderer& renderer = engine().System<ln::Renderer>();
    std::string err;
    ASSERT_TRUE(renderer.OpenHeadless(320, 180, &err)) << err;
    ASSERT_TRUE(ln::SceneManager::LoadSceneNow("Fixture", &err)) << err;
    ln::GameObject* fade = ln::GameObject::Create("BlackScene");
    fade->transform().SetPosition({20, 5, 0});
    fade->transform().SetLocalScale({100, 100, 1});
    auto* fadeRenderer = fade->AddComponent<ln::SpriteRenderer>();
    fadeRenderer->sprite = ln::Assets::FindSprite("mini_guard");
    fadeRenderer->color = ln::Color{0, 0, 0, 1};
    fadeRenderer->sortingLayerName = "UI";
    ln::GameObject* hud = ln::GameObject::Create("HUD");
    auto* canvas = hud->AddComponent<ln::Canvas>();
    ln::GameObject* panel = ln::GameObject::Create("Panel", &hud->transform());
    auto* rt = panel->AddComponent<ln::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    panel->AddComponent<ln::Image>()->color = ln::Color{1, 0, 0, 1};
    Frames(1);

    const auto plan = ln::LevelPreview::Build(ln::SceneManager::GetActiveScene());
    for (const auto& item : plan.items)
        EXPECT_FALSE(item.color.r == 0 && item.color.g == 0 && item.color.b == 0) << "the fade is in the plan";

    ln::Color ground, sky;
    renderer.AddDrawHooks({}, [&] {
        renderer.ReadPixel(10 * 32 + 16, (10 - 2) * 32 + 16, ground);  // world (10.5, 1.5)
        renderer.ReadPixel(35 * 32, 32, sky);                          // world (35, 9)
    });
    const std::string name = "ln-preview-overlays-" + std::to_string(::getpid()) + ".png";
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    ASSERT_TRUE(ln::LevelPreview::SavePicture(path, err)) << err;
    EXPECT_NEAR(sky.r, 0x33 / 255.0f, 0.01f) << "neither the fade nor the HUD over the sky";
    EXPECT_NEAR(sky.b, 0x99 / 255.0f, 0.01f);
    EXPECT_NEAR(ground.b, 128 / 255.0f, 0.01f) << "the ground tiles under the overlays";
    EXPECT_TRUE(fadeRenderer->enabled());
    EXPECT_TRUE(canvas->enabled());
    ASSERT_EQ(ln::Canvas::rootCanvases().size(), 1u);
    EXPECT_EQ(ln::Canvas::rootCanvases()[0], canvas);
    std::filesystem::remove(path);
}

TEST_F(LevelPreviewTest, ProgramDrawsALevelByNameAndRefusesABrokenOne) {
    // A folder of this run's own: other checkouts on the machine run the same test at the same time.
    const lntest::ScratchDir dir("ln-preview-program-");
    auto run = [&](const std::string& args) {
        return lntest::RunGame(dir.path(), {.args = "--profile-dir '" + dir.string() + "' " + args}).status;
    };
    auto errText = [&] { return lntest::ReadFile(dir / "stderr.txt"); };
    const std::string png = (dir / "grove.png").string();
    EXPECT_EQ(run("--headless --scene examplegrove --preview '" + png + "'"), 0) << errText();
    int w = 0, h = 0;
    ASSERT_TRUE(PngSize(png, w, h));
    EXPECT_EQ(w, 30 * 32);
    EXPECT_EQ(h, 10 * 32);

    EXPECT_EQ(run("--scene examplegrove --preview '" + png + "'"), 2);
    EXPECT_NE(errText().find("--preview draws headless"), std::string::npos) << errText();

    EXPECT_EQ(run("--headless --assets '" LN_TEST_DATA "/levels' --scene MISSING_TILESET"), 1);
    EXPECT_NE(errText().find("scene 'missing_tileset' did not load: scenes/broken/missing_tileset.tmj: missing tileset "
                             "'../tilesets/nope.tsj'"),
              std::string::npos)
        << errText();
}

}  // namespace
