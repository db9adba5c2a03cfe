// The asset database over the shipped assets: every atlas loads cleanly and sprites are found;
// one engine after another in the same process draws with the sprites of its own load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// Files are found by stem under a folder, the first in path order (folder by folder) among those
// with one of the extensions; a file written after the folder was first looked in is found too.
TEST(AssetsTest, FilesAreFoundByStemInSortedOrderAndNewOnesToo) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "ln-assets-find-test";
    fs::remove_all(root);
    fs::create_directories(root / "audio" / "b");
    fs::create_directories(root / "audio" / "a");
    fs::create_directories(root / "audio" / "a-b");
    std::ofstream(root / "audio" / "b" / "jump.wav") << "x";
    std::ofstream(root / "audio" / "a" / "jump.ogg") << "x";
    std::ofstream(root / "audio" / "a" / "jump.txt") << "x";
    std::ofstream(root / "audio" / "a-b" / "jump.ogg") << "x";  // before "a/" as text, after it as a path
    ln::Assets::SetRoot(root.string());
    const std::vector<std::string> sound = {".wav", ".ogg"};
    EXPECT_EQ(ln::Assets::FindFile("audio", "jump", sound), (root / "audio" / "a" / "jump.ogg").string());
    EXPECT_EQ(ln::Assets::FindFile("audio", "jump", {".wav"}), (root / "audio" / "b" / "jump.wav").string());
    EXPECT_EQ(ln::Assets::FindFile("audio", "jump", {".mp3"}), std::nullopt);
    EXPECT_EQ(ln::Assets::FindFile("audio", "land", sound), std::nullopt);
    EXPECT_EQ(ln::Assets::FindFile("nowhere", "jump", sound), std::nullopt);
    std::ofstream(root / "audio" / "land.wav") << "x";
    EXPECT_EQ(ln::Assets::FindFile("audio", "land", sound), (root / "audio" / "land.wav").string());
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
