// The asset database over the shipped assets: every atlas loads cleanly and sprites are found;
// one engine after another in the same process draws with the sprites of its own load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

TEST(AssetsTest, ShippedAtlasesLoadWithoutErrors) {
    ln::Assets::SetRoot(LN_SOURCE_ASSETS);
    std::vector<std::string> errors;
    const std::size_t n = ln::Assets::LoadAtlases(&errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_GT(n, 100u);
    const ln::Sprite* s = ln::Assets::FindSprite("bienhinh_goccay");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->atlas->name, "disguise");
    EXPECT_GT(s->size().x, 0.2f);
    EXPECT_EQ(ln::Assets::FindSprite("no_such_sprite"), nullptr);
}

TEST(AssetsTest, BrokenAtlasesAreReportedByFileAndSprite) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "ln-assets-test";
    fs::remove_all(root);
    fs::create_directories(root / "sprites");
    std::ofstream(root / "sprites" / "good.json")
        << R"({"image":"good.png","pixelsPerUnit":64,"sprites":[{"name":"a","rect":[0,0,64,32],"pivot":[0.5,0]}]})";
    std::ofstream(root / "sprites" / "bad.json") << R"({"image":"bad.png","sprites":[{"name":"b","rect":[0,0,"w",3]}]})";
    std::ofstream(root / "sprites" / "zdup.json") << R"({"image":"z.png","sprites":[{"name":"a","rect":[0,0,1,1]}]})";
    std::ofstream(root / "sprites" / "worse.json") << R"({"image": )";
    ln::Assets::SetRoot(root.string());
    std::vector<std::string> errors;
    EXPECT_EQ(ln::Assets::LoadAtlases(&errors), 1u);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("sprite 'b': \"rect\" must be"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("worse.json: malformed JSON"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("zdup.json: sprite 'a' is also in another atlas"), std::string::npos) << errors[2];
    const ln::Sprite* a = ln::Assets::FindSprite("a");
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->size().x, 1.0f);
    EXPECT_FLOAT_EQ(a->size().y, 0.5f);
    ln::Assets::SetRoot(LN_SOURCE_ASSETS);
    fs::remove_all(root);
}

// Each engine sets the asset folder as a program does at its start, which frees the sprites of
// the one before; the animator controllers loaded by that one must not be drawn from again.
TEST(AssetsTest, AnEngineAfterAnotherDrawsItsAnimatedSpritesWithTheSpritesOfItsOwnLoad) {
    std::vector<ln::Color> seen;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ln::Assets::SetRoot(LN_SOURCE_ASSETS);
        auto engine = std::make_unique<ln::Engine>();
        auto& renderer = engine->System<ln::Renderer>();
        ASSERT_TRUE(renderer.OpenHeadless(320, 180));
        ln::GameObject* cam = ln::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0.5f, -10});
        cam->AddComponent<ln::Camera>()->orthographicSize = 1.0f;
        ln::GameObject* ninja = ln::GameObject::Create("Ninja");
        auto* sprite = ln::GameObject::Create("Sprite", &ninja->transform())->AddComponent<ln::SpriteRenderer>();
        ASSERT_TRUE(ninja->AddComponent<ln::Animator>()->SetRuntimeAnimatorController("example_ninja"));
        for (int i = 0; i < 3; ++i) engine->Frame(1.0 / 60.0);
        ASSERT_NE(sprite->sprite, nullptr);
        EXPECT_EQ(sprite->sprite, ln::Assets::FindSprite(sprite->sprite->name)) << "a sprite of an earlier load";
        renderer.DrawFrame();
        ln::Color c;
        ASSERT_TRUE(renderer.ReadPixel(160, 110, c));
        seen.push_back(c);
    }
    EXPECT_EQ(seen[0].r, seen[1].r);
    EXPECT_EQ(seen[0].g, seen[1].g);
    EXPECT_EQ(seen[0].b, seen[1].b);
}

}  // namespace
