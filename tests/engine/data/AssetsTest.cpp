// The asset database over the shipped assets: every atlas loads cleanly and sprites are found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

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

TEST(AssetsTest, ARelativeRootIsTakenFromTheWorkingFolderOnce) {
    namespace fs = std::filesystem;
    const fs::path before = fs::current_path();
    fs::current_path(fs::path(LN_SOURCE_ASSETS).parent_path());
    ln::Assets::SetRoot("assets");  // as "--assets assets" gives it
    fs::current_path(fs::temp_directory_path());  // later lookups do not depend on the working folder
    EXPECT_EQ(fs::path(ln::Assets::root()), fs::path(LN_SOURCE_ASSETS).lexically_normal());
    EXPECT_TRUE(ln::Assets::FindScene("Truc3").has_value());
    nlohmann::json j;
    std::string err;
    EXPECT_TRUE(ln::Assets::LoadJson("scenes/tilesets/truc.tsj", j, err)) << err;  // was "assets/assets/tilesets/..."
    fs::current_path(before);
    ln::Assets::SetRoot(LN_SOURCE_ASSETS);
}

TEST(AssetsTest, JsonFilesNestedBeyondAnyShippedOneAreRefusedByLine) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "ln-assets-deep";
    fs::create_directories(root);
    std::ofstream(root / "deep.json") << "{\"a\":\n" << std::string(200000, '[') << std::string(200000, ']') << "}";
    std::ofstream(root / "latin1.json") << "{\"name\": \"caf\xe9\"";
    ln::Assets::SetRoot(root.string());
    nlohmann::json j;
    std::string err;
    EXPECT_FALSE(ln::Assets::LoadJson("deep.json", j, err));
    EXPECT_NE(err.find("deep.json: nests deeper than 256 levels (line 2)"), std::string::npos) << err;
    EXPECT_FALSE(ln::Assets::LoadJson("latin1.json", j, err));
    EXPECT_NE(err.find("latin1.json: malformed JSON: "), std::string::npos) << err;
    EXPECT_NO_THROW(static_cast<void>(nlohmann::json(err).dump())) << "the message is text";
    ln::Assets::SetRoot(LN_SOURCE_ASSETS);
    fs::remove_all(root);
}

}  // namespace
