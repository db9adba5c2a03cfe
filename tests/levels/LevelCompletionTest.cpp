// Every level of the grove is played from start to finish by its completion script (the .txt
// beside this file): the built game runs it headless with a fixed seed and a fresh profile, and the
// run must end on the finish board with a life left, the next level unlocked (its key 1) and the
// level's scroll count stored. The first challenge arena's script must end on its result board
// with every wave cleared and the gold in the wallet. A script that is missing, plays by anything but inputs, or stops
// short of the finish fails its level's test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct LevelCase {
    const char* level;      // the scene and its key
    const char* nextLevel;  // the key its finish unlocks
    int scrolls;            // the scrolls its script collects
    bool boss = false;      // a boss's arena: its finish leaves the resume point alone
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.level; }

// The commands a completion script may use: inputs, waits and observations.
bool HonestCommand(const std::string& word, const std::string& rest) {
    static const std::vector<std::string> allowed = {"scene", "wait",   "frames", "press",      "release", "tap",
                                                     "joystick", "get", "find",   "screenshot", "events",  "quit"};
    for (const auto& a : allowed)
        if (word == a) return true;
    return word == "pref" && rest.rfind("get ", 0) == 0;
}

// A completion script's text, each of its commands checked to be an input or an observation; its
// first command goes to `first`.
std::string ReadHonestScript(const fs::path& path, std::string& first) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::istringstream lines(text.str());
    std::string line;
    first.clear();
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string word, rest;
        words >> word;
        std::getline(words >> std::ws, rest);
        if (first.empty()) first = line;
        EXPECT_TRUE(HonestCommand(word, rest)) << "not an input or an observation: " << line;
    }
    return text.str();
}

// Runs a completion script from a scratch folder with the test's own closing observations after
// it (headless, seed 1, a fresh profile); its exit status goes to `status`, the JSON replies are
// returned in order.
std::vector<json> PlayFromScratch(const lntest::ScratchDir& dir, const std::string& script, const std::string& closing,
                                  int* status) {
    std::ofstream(dir / "run.txt") << script << "\n" << closing;
    const lntest::GameRun r = lntest::RunGame(
        dir.path(), {.args = "--headless --seed 1 --profile-dir profile", .scriptFile = "run.txt", .fromFolder = true});
    *status = r.status;
    std::vector<json> replies;
    for (const json& j : r.lines)
        if (j.contains("cmd")) replies.push_back(j);
    return replies;
}

class LevelCompletionTest : public ::testing::TestWithParam<LevelCase> {
protected:
    static fs::path ScriptPath(const LevelCase& c) {
        return fs::path(LN_TEST_DATA).parent_path() / "levels" / (std::string(c.level) + ".txt");
    }

    // Runs the script and then the test's own look at the end state, from the scratch folder (the
    // script's screenshots land there). The JSON replies, in order.
    std::vector<json> Play(const std::string& script, const LevelCase& c, int* status) {
        return PlayFromScratch(dir_, script,
                               std::string("find name:FinishCavas\n") +
                                   "get tag:MainEventLog MainEventsLog.currentLevel\n"
                                   "get tag:MainEventLog MainEventsLog.Life\n"
                                   "get tag:MainEventLog MainEventsLog.newScroll\n"
                                   "pref get " + c.nextLevel + "\n" +
                                   "pref get " + c.level + "Scroll\n" +
                                   "pref get NextLevel\n",
                               status);
    }

    lntest::ScratchDir dir_{"ln_level_", GetParam().level};
};

TEST_P(LevelCompletionTest, TheScriptPlaysTheLevelToTheFinishBoard) {
    const LevelCase& c = GetParam();
    const fs::path path = ScriptPath(c);
    ASSERT_TRUE(fs::exists(path)) << "no completion script " << path;

    // Honest play, opening on its own level.
    std::string first;
    const std::string text = ReadHonestScript(path, first);
    EXPECT_EQ(first, "scene " + std::string(c.level));

    int status = -1;
    const std::vector<json> replies = Play(text, c, &status);
    ASSERT_EQ(status, 0) << "the run stopped; its last reply: " << (replies.empty() ? json() : replies.back()).dump();
    ASSERT_GE(replies.size(), 7u);
    const auto end = replies.end() - 7;

    EXPECT_EQ(end[0]["found"], true);
    EXPECT_EQ(end[0]["active"], true) << "the finish board is not shown";
    EXPECT_EQ(end[1]["value"], c.level);
    EXPECT_GE(end[2]["value"].get<int>(), 1) << "no life left";
    EXPECT_EQ(end[3]["value"], c.scrolls);
    EXPECT_EQ(end[4]["type"], "int");
    EXPECT_EQ(end[4]["value"], 1) << c.nextLevel << " is not unlocked";
    EXPECT_EQ(end[5]["type"], "int");
    EXPECT_EQ(end[5]["value"], c.scrolls) << "the scroll count is not stored";
    if (c.boss) {
        EXPECT_EQ(end[6]["type"], "missing") << "a boss's finish moved the resume point: " << end[6].dump();
    }
}

// The first level's run, recorded and replayed: the replay ends on the same picture and leaves the
// same profile behind (the run is the same, frame for frame).
TEST(LevelReplayTest, TheFirstLevelsRecordedRunReplaysExactly) {
    const lntest::ScratchDir dir("ln_level_replay_");
    fs::create_directories(dir / "recorded");
    fs::create_directories(dir / "replayed");
    const fs::path script = fs::path(LN_TEST_DATA).parent_path() / "levels" / "Truc3.txt";
    ASSERT_TRUE(fs::exists(script));
    auto game = [&](const std::string& args) {
        return lntest::RunGame(dir.path(), {.args = "--headless " + args, .fromFolder = true});
    };
    ASSERT_EQ(game("--seed 1 --profile-dir recorded --record run.jsonl --exec '" + script.string() + "' --screenshot recorded.png").status,
              0);
    ASSERT_EQ(game("--profile-dir replayed --replay run.jsonl --screenshot replayed.png").status, 0);

    auto bytes = [&](const fs::path& f) { return lntest::ReadFile(dir / f); };
    const std::string recorded = bytes("recorded.png");
    EXPECT_GT(recorded.size(), 1000u);
    EXPECT_TRUE(recorded == bytes("replayed.png")) << "the replay ends on another picture";

    // The profile each run left: the keys the finish writes.
    std::ofstream(dir / "keys.txt") << "pref get Truc4\npref get Truc3Scroll\npref get Coin\npref get DM\npref get NextLevel\n";
    auto keys = [&](const char* profile) {
        const lntest::GameRun r = game(std::string("--scene LevelFrame --profile-dir ") + profile + " --exec keys.txt");
        EXPECT_EQ(r.status, 0);
        return r.out;
    };
    const std::string left = keys("recorded");
    EXPECT_NE(left.find("\"key\":\"Truc3Scroll\",\"type\":\"int\",\"value\":3"), std::string::npos) << left;
    EXPECT_EQ(left, keys("replayed"));
}

// The tutorial's second half ends with no finish board: its completion script plays through the
// small boss and the staged ending, and the tutorial's completion saves the run and goes back to
// the lobby. The run must end in the lobby with the next level (Truc3) open, the three scrolls
// stored and the run's coins in the wallet.
TEST(TutorialCompletionTest, TheSecondHalfsScriptPlaysThroughTheEndingToTheLobby) {
    const fs::path path = fs::path(LN_TEST_DATA).parent_path() / "levels" / "Truc2.txt";
    ASSERT_TRUE(fs::exists(path)) << "no completion script " << path;
    std::string first;
    const std::string text = ReadHonestScript(path, first);
    EXPECT_EQ(first, "scene Truc2");

    const lntest::ScratchDir dir("ln_level_", "Truc2");
    int status = -1;
    const std::vector<json> replies = PlayFromScratch(
        dir, text, "find tag:MainCanvas\nfind tag:MainEventLog\npref get Truc3\npref get Truc2Scroll\npref get Coin\n", &status);
    ASSERT_EQ(status, 0) << "the run stopped; its last reply: " << (replies.empty() ? json() : replies.back()).dump();
    ASSERT_GE(replies.size(), 5u);
    const auto end = replies.end() - 5;
    EXPECT_EQ(end[0]["found"], true) << "not in the lobby";
    EXPECT_EQ(end[1]["found"], false) << "a level run is still going";
    EXPECT_EQ(end[2]["value"], 1) << "Truc3 is not unlocked";
    EXPECT_EQ(end[3]["value"], 3) << "the scroll count is not stored";
    EXPECT_EQ(end[4]["type"], "int");
    EXPECT_GT(end[4]["value"].get<int>(), 0) << "the run's coins are not in the wallet";
}

// The first challenge arena is played by its completion script as a level is: inputs only, from its
// own scene, with a fixed seed and a fresh profile. It is no level run, so it has checks of its own:
// the run ends on the arena's result board showing a win, every wave of the table cleared, and the
// board's gold (the missions' bonus and 50 a wave) in the wallet.
TEST(ChallengeCompletionTest, TheScriptClearsTheFirstArenasWavesAndEarnsItsGold) {
    const fs::path path = fs::path(LN_TEST_DATA).parent_path() / "levels" / "Challenge.txt";
    ASSERT_TRUE(fs::exists(path)) << "no completion script " << path;
    std::string first;
    const std::string text = ReadHonestScript(path, first);
    EXPECT_EQ(first, "scene Challenge");

    const lntest::ScratchDir dir("ln_level_", "Challenge");
    int status = -1;
    const std::vector<json> replies = PlayFromScratch(dir, text,
                                                      "find name:FinishUI\n"
                                                      "find name:WinFinishUI\n"
                                                      "get name:Director StateManager.waveIndex\n"
                                                      "get name:Director StateManager.wavesList\n"
                                                      "get name:GoldText Text.text\n"
                                                      "pref get Coin\n",
                                                      &status);
    ASSERT_EQ(status, 0) << "the run stopped; its last reply: " << (replies.empty() ? json() : replies.back()).dump();
    ASSERT_GE(replies.size(), 6u);
    const auto end = replies.end() - 6;
    EXPECT_EQ(end[0]["active"], true) << "the result board is not shown";
    EXPECT_EQ(end[1]["active"], true) << "the board does not show a win";
    const int waves = static_cast<int>(end[3]["value"].size());
    EXPECT_GE(waves, 1);
    EXPECT_EQ(end[2]["value"], waves) << "not every wave was cleared";
    const std::string gold = end[4]["value"].get<std::string>();
    ASSERT_EQ(gold.rfind(" x ", 0), 0u) << gold;
    const int reward = std::stoi(gold.substr(3));
    EXPECT_GE(reward, 50 * waves + 100) << "the waves' gold and at least the waves mission's bonus";
    EXPECT_EQ(end[5]["type"], "int");
    EXPECT_EQ(end[5]["value"], reward) << "the gold is not in the wallet";
}

INSTANTIATE_TEST_SUITE_P(Grove, LevelCompletionTest,
                         ::testing::Values(LevelCase{"Truc3", "Truc4", 3}, LevelCase{"Truc4", "Truc5", 3},
                                           LevelCase{"Truc5", "Truc6", 3}, LevelCase{"Truc6", "Truc7", 3},
                                           LevelCase{"Truc7", "Truc8", 3}, LevelCase{"Truc8", "Truc9", 3},
                                           LevelCase{"Truc9", "Truc10", 3}, LevelCase{"Truc10", "Truc11", 3},
                                           LevelCase{"Truc11", "Truc12", 3}, LevelCase{"Truc12", "Truc13", 3}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.level); });

// The tutorial's first half: its hints are dismissed with the confirm action.
INSTANTIATE_TEST_SUITE_P(Tutorial, LevelCompletionTest, ::testing::Values(LevelCase{"Truc1", "Truc2", 3}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.level); });

INSTANTIATE_TEST_SUITE_P(Bosses, LevelCompletionTest,
                         ::testing::Values(LevelCase{"BossWolf", "Rung1", 0, true}, LevelCase{"BossFly", "Nui1", 0, true},
                                           LevelCase{"BossDracula", "Hell1", 0, true}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.level); });

}  // namespace
