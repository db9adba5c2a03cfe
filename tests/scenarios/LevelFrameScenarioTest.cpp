// The test level through the automation console, as a player would drive it: pause and resume
// (game time standing, the panels shown and hidden), the music button writing "MusicOn", and
// restart reloading the level (whose theme rotation moves on); the last life lost, the revival
// board and a coin revival, the finish board and its next-level button; a level open when the game
// quits reports the quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/GameRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class LevelFrameScenarioTest : public ::testing::Test {
protected:
    // Runs the program headless on a console script; the JSON lines it printed.
    std::vector<json> Run(const std::string& args, const std::string& script, int* status = nullptr) {
        lntest::GameRun r = lntest::RunGame(
            dir_.path(), {.args = "--headless --seed 3 --profile-dir '" + dir_.profile().string() + "' " + args, .script = script});
        if (status) *status = r.status;
        return std::move(r.lines);
    }
    // The n-th reply to a command (events are skipped).
    static json Reply(const std::vector<json>& lines, const std::string& cmd, int nth = 0) {
        return lntest::Reply(lines, cmd, nth);
    }

    lntest::ScratchDir dir_{"ln_levelframe_"};
};

TEST_F(LevelFrameScenarioTest, PauseResumeMusicAndRestartThroughTheConsole) {
    int status = -1;
    const auto lines = Run("--scene LevelFrame",
                           "wait 1.5\n"                 // the fade-in ends and the controls come back
                           "find name:PlayCanvas\n"     // find 0
                           "tap Button_Pause\n"
                           "wait 0.5\n"                 // wait 1
                           "wait 0.5\n"                 // wait 2: game time stands
                           "find name:PauseCanvas\n"    // find 1
                           "find name:PlayCanvas\n"     // find 2
                           "tap Button_Setting\n"
                           "find name:SettingCanvas\n"  // find 3
                           "tap Button_Music\n"
                           "pref get MusicOn\n"         // pref 0
                           "tap Button_Music\n"
                           "pref get MusicOn\n"         // pref 1
                           "tap Button_SettingResume\n"
                           "wait 0.5\n"                 // wait 3: game time runs again
                           "find name:SettingCanvas\n"  // find 4
                           "find name:PlayCanvas\n"     // find 5
                           "pref get Theme\n"           // pref 2
                           "events on\n"
                           "tap Button_Pause\n"
                           "tap Button_Restart\n"
                           "events off\n"
                           "wait 0.2\n"                 // wait 4
                           "pref get Theme\n"           // pref 3
                           "find name:PauseCanvas\n",   // find 6
                           &status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(Reply(lines, "find", 0)["active"], true);
    // Paused: the pause panel instead of the controls, and game time stands.
    EXPECT_EQ(Reply(lines, "find", 1)["active"], true);
    EXPECT_EQ(Reply(lines, "find", 2)["active"], false);
    EXPECT_DOUBLE_EQ(Reply(lines, "wait", 1)["time"].get<double>(), Reply(lines, "wait", 2)["time"].get<double>());
    EXPECT_EQ(Reply(lines, "find", 3)["active"], true);
    // The music button writes the profile.
    EXPECT_EQ(Reply(lines, "pref", 0)["value"], 0);
    EXPECT_EQ(Reply(lines, "pref", 1)["value"], 1);
    // Resumed: the panels go, the controls come back, game time runs.
    EXPECT_EQ(Reply(lines, "find", 4)["active"], false);
    EXPECT_EQ(Reply(lines, "find", 5)["active"], true);
    EXPECT_NEAR(Reply(lines, "wait", 3)["time"].get<double>() - Reply(lines, "wait", 2)["time"].get<double>(), 0.5, 0.05);
    // Restart reloads the level at full speed; the next run plays the next theme.
    bool reloaded = false;
    for (const auto& j : lines)
        if (j.value("event", "") == "scene" && j.value("name", "") == "LevelFrame") reloaded = true;
    EXPECT_TRUE(reloaded);
    EXPECT_EQ(Reply(lines, "pref", 2)["value"], 1);
    EXPECT_EQ(Reply(lines, "pref", 3)["value"], 2);
    EXPECT_EQ(Reply(lines, "find", 6)["active"], false);
    EXPECT_GT(Reply(lines, "wait", 4)["time"].get<double>(), 0.1);  // a new level's clock, running
}

TEST_F(LevelFrameScenarioTest, ThePauseKeyPausesAndResumesWhileThePlayerHasControl) {
    int status = -1;
    const auto lines = Run("--scene LevelFrame",
                           "tap pause\n"                // during the fade-in: no pause
                           "find name:PauseCanvas\n"    // find 0
                           "wait 1.5\n"
                           "tap pause\n"
                           "find name:PauseCanvas\n"    // find 1
                           "tap pause\n"
                           "find name:PauseCanvas\n"    // find 2
                           "find name:PlayCanvas\n"     // find 3
                           "call tag:MainEventLog ShowWatchAdsPopup\n"
                           "tap pause\n"                // over the diamond-video offer: no pause
                           "find name:PauseCanvas\n"    // find 4
                           "tap Button_CloseAdsPopup\n"
                           "wait 0.5\n"                // wait 1
                           "wait 0.5\n",               // wait 2: the game runs again
                           &status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(Reply(lines, "find", 0)["active"], false);
    EXPECT_EQ(Reply(lines, "find", 1)["active"], true);
    EXPECT_EQ(Reply(lines, "find", 2)["active"], false);
    EXPECT_EQ(Reply(lines, "find", 3)["active"], true);
    EXPECT_EQ(Reply(lines, "find", 4)["active"], false);
    EXPECT_NEAR(Reply(lines, "wait", 2)["time"].get<double>() - Reply(lines, "wait", 1)["time"].get<double>(), 0.5, 0.05);
}

TEST_F(LevelFrameScenarioTest, TheRevivalBoardAndTheFinishBoardThroughTheConsole) {
    int status = -1;
    const std::string revival = (dir_ / "revival.png").string(), finish = (dir_ / "finish.png").string();
    const auto lines = Run("--scene LevelFrame",
                           "wait 1.5\n"
                           "set tag:MainEventLog MainEventsLog.Life 1\n"
                           "set tag:MainEventLog MainEventsLog.coin 3000\n"
                           "call tag:Player NinjaDies\n"
                           "wait 1.6\n"
                           "find name:HoiSinhCanvas\n"          // find 0: not yet
                           "wait 0.2\n"
                           "find name:HoiSinhCanvas\n"          // find 1: 1.7 s after the death
                           "get name:mangchet Text.text\n"      // get 0
                           "get name:Life_bar Text.text\n"      // get 1
                           "screenshot " + revival + "\n"
                           "tap Button_Live3000\n"
                           "find name:HoiSinhCanvas\n"          // find 2
                           "get tag:MainEventLog MainEventsLog.Life\n"  // get 2
                           "pref get Coin\n"                    // pref 0
                           "wait 2.0\n"
                           "call tag:MainEventLog Finish 0\n"
                           "wait 3.9\n"
                           "find name:FinishCavas\n"            // find 3: not yet
                           "wait 0.2\n"
                           "find name:FinishCavas\n"            // find 4: 4 s after the finish
                           "wait 0.5\n"
                           "screenshot " + finish + "\n"
                           "pref get LevelFrame\n"              // pref 1: the next level unlocked
                           "events on\n"
                           "tap Button_NextLevel\n"
                           "events off\n"
                           "find name:FinishCavas\n",          // find 5
                           &status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(Reply(lines, "find", 0)["active"], false);
    EXPECT_EQ(Reply(lines, "find", 1)["active"], true);
    EXPECT_EQ(Reply(lines, "get", 0)["value"], "You have died 1 times");
    EXPECT_EQ(Reply(lines, "get", 1)["value"], "x0");
    // The coin button revives for exactly what he had.
    EXPECT_EQ(Reply(lines, "find", 2)["active"], false);
    EXPECT_EQ(Reply(lines, "get", 2)["value"], 2);
    EXPECT_EQ(Reply(lines, "pref", 0)["value"], 0);
    // The finish board, and its next-level button loading the next level (this level again).
    EXPECT_EQ(Reply(lines, "find", 3)["active"], false);
    EXPECT_EQ(Reply(lines, "find", 4)["active"], true);
    EXPECT_EQ(Reply(lines, "pref", 1)["value"], 1);
    bool loaded = false;
    for (const auto& j : lines)
        if (j.value("event", "") == "scene" && j.value("name", "") == "LevelFrame") loaded = true;
    EXPECT_TRUE(loaded);
    EXPECT_EQ(Reply(lines, "find", 5)["active"], false);
    for (const std::string& png : {revival, finish}) EXPECT_GT(fs::file_size(png), 1000u) << png;
}

TEST_F(LevelFrameScenarioTest, ALevelOpenWhenTheGameQuitsReportsTheQuit) {
    int status = -1;
    const auto lines = Run("--scene Truc3", "find tag:MainEventLog\nget tag:MainEventLog MainEventsLog.currentLevel\n", &status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(Reply(lines, "find")["found"], true);
    EXPECT_EQ(Reply(lines, "get")["value"], "Truc3");
    // The quit with the level open is in the analytics log.
    std::ifstream f(dir_ / "profile" / "analytics.jsonl");
    const std::string log{std::istreambuf_iterator<char>(f), {}};
    EXPECT_NE(log.find("level_started_"), std::string::npos);
    EXPECT_NE(log.find("PlayerQuit_"), std::string::npos);
}

}  // namespace
