// The asset database over the shipped assets: every atlas loads cleanly and sprites are found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/data/Assets.h"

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

}  // namespace
