// The level files themselves: each has one owner (a generator script that writes it again exactly,
// or Tiled), each level of the game has the physics settings the game needs, and each loads and
// plays the same once Tiled itself has opened and saved it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/data/LevelLoader.h"
#include "game/GameTest.h"
#include "game/core/LevelPhysicsCheck.h"
#include "game/player/NinjaMovementScript.h"
#include "support/GameRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kAssets = LN_SOURCE_ASSETS;
const fs::path kRoot = kAssets.parent_path();

// Every level shipped under assets/scenes/ (the tilesets folder holds no levels), by its path
// under the asset folder, in a stable order.
std::vector<std::string> ShippedLevels() {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(kAssets / "scenes"))
        if (e.is_regular_file() && e.path().extension() == ".tmj")
            out.push_back(e.path().lexically_relative(kAssets).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

std::string Stem(const std::string& level) { return fs::path(level).stem().string(); }

// The test's name for a level: its path under scenes/, "truc/Truc3.tmj" -> "truc_Truc3".
std::string LevelName(const ::testing::TestParamInfo<std::string>& info) {
    std::string n;
    for (char c : fs::path(info.param).lexically_relative("scenes").replace_extension().generic_string())
        n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
}

bool Installed(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The map property generatedBy of a level file ("" when it has none).
std::string GeneratedBy(const fs::path& file) {
    std::ifstream in(file);
    const json map = json::parse(in, nullptr, false);
    if (map.is_discarded() || !map.contains("properties")) return "";
    for (const json& p : map["properties"])
        if (p.value("name", "") == "generatedBy") return p.value("value", "");
    return "";
}

// Runs a shell command; its exit status, its output in `out`.
int Shell(const std::string& command, std::string* out = nullptr) {
    std::string cmd = command + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    std::string text;
    while (std::size_t n = fread(buf, 1, sizeof buf, p)) text.append(buf, n);
    const int status = pclose(p);
    if (out) *out = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// ---- one owner per level ----

// Every generated level is exactly what its generator writes, and every level says who owns it:
// the levels the generators list carry "generatedBy" naming their script, and no other level does
// (a level edited in Tiled has no generator that could overwrite it).
TEST(GeneratedLevelsTest, EveryGeneratedLevelIsWhatItsGeneratorWrites) {
    if (!Installed("python3")) GTEST_SKIP() << "python3 is not installed: the level generators cannot run";
    const lntest::ScratchDir dir("ln_levels_");
    const fs::path generate = kRoot / "tools" / "levels" / "generate.py";
    std::string out;
    ASSERT_EQ(Shell("python3 " + Quoted(generate) + " --out " + Quoted(dir / "gen")), 0) << out;
    ASSERT_EQ(Shell("python3 " + Quoted(generate) + " --list", &out), 0) << out;
    std::vector<std::string> generated;
    std::istringstream lines(out);
    for (std::string l; std::getline(lines, l);)
        if (!l.empty()) generated.push_back(l);
    ASSERT_FALSE(generated.empty());

    // Every file the generators write (levels, and the prefabs and controllers written with the
    // lobby's screens) is shipped as written.
    int written = 0;
    for (const auto& e : fs::recursive_directory_iterator(dir / "gen")) {
        if (!e.is_regular_file()) continue;
        const fs::path rel = e.path().lexically_relative(dir / "gen");
        SCOPED_TRACE(rel.generic_string());
        ++written;
        const std::string shipped = lntest::ReadFile(kAssets / rel);
        ASSERT_FALSE(shipped.empty()) << "a generator writes a file that is not shipped";
        EXPECT_TRUE(shipped == lntest::ReadFile(e.path()))
            << "the shipped file is not its generator's output: change the generator and run "
               "tools/levels/generate.py, or retire the generator and keep the file by hand (a level in Tiled)";
    }
    EXPECT_GE(written, static_cast<int>(generated.size()));
    for (const std::string& level : generated) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(fs::is_regular_file(dir / "gen" / level)) << "a generator lists a level it does not write";
        const std::string script = GeneratedBy(kAssets / level);
        EXPECT_FALSE(script.empty()) << "a generated level does not say so (map property generatedBy)";
        EXPECT_TRUE(fs::is_regular_file(kRoot / script)) << script;
    }
    for (const std::string& level : ShippedLevels()) {
        if (std::find(generated.begin(), generated.end(), level) != generated.end()) continue;
        EXPECT_EQ(GeneratedBy(kAssets / level), "") << level << " says it is generated, but no generator writes it";
    }
}

// ---- the physics settings of the game's levels ----

class LevelSettingsTest : public lntest::GameTest {};

// A level of the game (one with the level-run controller or the ninja) names the game's layers and
// lets soldiers pass through each other and the ninja.
TEST_F(LevelSettingsTest, EveryLevelOfTheGameHasTheGamesPhysicsSettings) {
    int checked = 0;
    for (const std::string& level : ShippedLevels()) {
        SCOPED_TRACE(level);
        std::string err;
        ASSERT_TRUE(ln::SceneManager::LoadSceneNow(Stem(level), &err)) << err;
        if (!ln::GameObject::FindObjectOfType<game::MainEventsLog>(true) &&
            !ln::GameObject::FindObjectOfType<game::NinjaMovementScript>(true))
            continue;  // an example of the engine's, not a level of the game
        EXPECT_EQ(game::CheckLevelPhysics(), "");
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// A level without physics settings is told apart, with every fault named.
TEST_F(LevelSettingsTest, ALevelWithoutPhysicsSettingsIsToldWhatItLacks) {
    const json map = json::parse(R"({
        "type": "map", "orientation": "orthogonal", "renderorder": "right-down", "infinite": false,
        "width": 4, "height": 4, "tilewidth": 64, "tileheight": 64, "tilesets": [],
        "layers": [{"id": 1, "name": "Objects", "type": "objectgroup", "x": 0, "y": 0, "opacity": 1, "visible": true,
                    "objects": [{"id": 1, "name": "LevelFrame", "type": "LevelFrame", "x": 128, "y": 128,
                                 "width": 0, "height": 0, "rotation": 0, "visible": true, "point": true}]}]})");
    ln::SceneManager::Register("Bare", [map](ln::Scene&, std::string& err) {
        return ln::LevelLoader::BuildJson(map, (kAssets / "scenes" / "test" / "Bare.tmj").string(), err);
    });
    Load("Bare");
    EXPECT_EQ(game::CheckLevelPhysics(),
              "layer 8 is not named 'Player' (layerNames must be \"8:Player, 9:Enemy, 10:Ground, 17:Disguise\"); "
              "layer 9 is not named 'Enemy' (layerNames must be \"8:Player, 9:Enemy, 10:Ground, 17:Disguise\"); "
              "layer 10 is not named 'Ground' (layerNames must be \"8:Player, 9:Enemy, 10:Ground, 17:Disguise\"); "
              "layer 17 is not named 'Disguise' (layerNames must be \"8:Player, 9:Enemy, 10:Ground, 17:Disguise\"); "
              "Enemy/Enemy collide (ignoreCollisions must hold Enemy/Enemy, Player/Enemy, Disguise/Enemy); "
              "Player/Enemy collide (ignoreCollisions must hold Enemy/Enemy, Player/Enemy, Disguise/Enemy); "
              "Disguise/Enemy collide (ignoreCollisions must hold Enemy/Enemy, Player/Enemy, Disguise/Enemy)");
}

// ---- a level saved by Tiled plays as before ----

// The level after Tiled's own writer (the tiled package's command line) has read and written it,
// in a copy of the asset folder: the game loads it and a run gives the same replies, frame for
// frame, and the same last picture as on the shipped file. A level of the grove runs its
// completion script; the others a short run with the ninja's moves.
class TiledRoundTripTest : public ::testing::TestWithParam<std::string> {};

TEST_P(TiledRoundTripTest, ALevelSavedByTiledLoadsAndPlaysTheSame) {
    if (!Installed("tiled")) GTEST_SKIP() << "tiled is not installed (Debian package tiled): the round trip is not checked";
    const std::string level = GetParam();
    const lntest::ScratchDir dir("ln_tiled_", LevelName({level, 0}));
    fs::copy(kAssets, dir / "assets", fs::copy_options::recursive);
    const fs::path copy = dir / "assets" / level;
    const fs::path saved = copy.parent_path() / (copy.stem().string() + ".saved.tmj");
    std::string out;
    ASSERT_EQ(Shell("QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + Quoted(dir.path()) + " HOME=" + Quoted(dir.path()) +
                        " tiled --export-map json " + Quoted(copy) + " " + Quoted(saved),
                    &out),
              0)
        << out;
    ASSERT_TRUE(fs::is_regular_file(saved)) << out;
    fs::rename(saved, copy);
    EXPECT_NE(lntest::ReadFile(copy), lntest::ReadFile(kAssets / level)) << "Tiled wrote the file unchanged: nothing was checked";

    const fs::path completion = kRoot / "tests" / "levels" / (Stem(level) + ".txt");
    std::string script;
    if (fs::exists(completion)) {
        script = lntest::ReadFile(completion);
    } else {
        script = "scene " + Stem(level) +
                 "\npress right\nframes 90\ntap jump\nframes 30\ntap jump\nframes 60\nrelease right\nframes 30\n"
                 "press left\nframes 40\nrelease left\nframes 20\nfind tag:Player\n";
    }
    script += "\nframes 2\nfind tag:Player\nscreenshot end.png\n";
    auto play = [&](const std::string& name, const fs::path& assets) {
        fs::create_directories(dir / name / "profile");
        std::ofstream(dir / name / "script.txt") << script;
        return lntest::RunGame(dir / name, {.args = "--headless --seed 1 --profile-dir profile --assets " + Quoted(assets),
                                            .scriptFile = "script.txt",
                                            .fromFolder = true});
    };
    const lntest::GameRun shipped = play("shipped", kAssets);
    const lntest::GameRun roundTrip = play("saved", dir / "assets");
    ASSERT_EQ(shipped.status, 0) << shipped.err;
    ASSERT_EQ(roundTrip.status, 0) << roundTrip.err;
    EXPECT_EQ(roundTrip.out, shipped.out) << "the level plays otherwise once Tiled has saved it";
    const std::string picture = lntest::ReadFile(dir / "shipped" / "end.png");
    EXPECT_GT(picture.size(), 1000u);
    EXPECT_TRUE(picture == lntest::ReadFile(dir / "saved" / "end.png")) << "the last picture differs";
}

INSTANTIATE_TEST_SUITE_P(Shipped, TiledRoundTripTest, ::testing::ValuesIn(ShippedLevels()), LevelName);

}  // namespace
