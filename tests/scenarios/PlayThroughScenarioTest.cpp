// The road of a play-through, driven through the console as a player would: a fresh profile and no
// --scene open the boot scene, which opens the opening story, which leads into the first level this
// build has. Then, with the keys a finished Truc5 leaves, the next launch goes boot -> lobby ->
// level map -> Truc5 -> finish board, whose "next level" button reaches the map (Truc6 is not built
// yet) and whose home button reaches the lobby. Screenshots of the lobby, the map's four regions and
// the story's shots are left in the scratch folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class PlayThroughScenarioTest : public ::testing::Test {
protected:
    std::vector<json> Run(const std::string& script, int* status) {
        lntest::GameRun r = lntest::RunGame(dir_.path(), {.args = "--headless --seed 7 --profile-dir profile", .script = script,
                                                          .fromFolder = true});
        *status = r.status;
        return std::move(r.lines);
    }
    // The scenes loaded while events were on, in order.
    static std::vector<std::string> Scenes(const std::vector<json>& lines) {
        std::vector<std::string> out;
        for (const json& j : lines)
            if (j.value("event", "") == "scene") out.push_back(j.value("name", ""));
        return out;
    }
    static bool Logged(const std::vector<json>& lines, const std::string& fragment) {
        for (const json& j : lines)
            if (j.value("event", "") == "log" && j.value("text", "").find(fragment) != std::string::npos) return true;
        return false;
    }

    lntest::ScratchDir dir_{"ln_playthrough_"};
};

TEST_F(PlayThroughScenarioTest, FromAFreshProfileToTheFirstLevelAndFromTheLobbyThroughTruc5AndBack) {
    int status = -1;
    const auto lines = Run(
        // The first launch: the boot scene, without --scene.
        "find name:Boot\n"                            // find 0: the boot screen
        "screenshot boot.png\n"
        "events on\n"
        "wait 5.2\n"                                  // the story opens
        "find name:StoryOpening\n"                    // find 1: the opening story
        "wait 2.5\n"
        "screenshot story_0.png\n"
        "wait 6.5\n"
        "screenshot story_1.png\n"
        "wait 6.5\n"
        "screenshot story_2.png\n"
        "wait 6.5\n"
        "screenshot story_3.png\n"
        "wait 4.5\n"                                  // the story's end: the first level
        "get tag:MainEventLog MainEventsLog.currentLevel\n"  // get 0
        "pref get CotTruyen\n"                        // pref 0
        // The keys a finished Truc5 leaves (after Truc4's finish), and a wallet.
        "pref set Truc4 int 1\n"
        "pref set Truc5 int 1\n"
        "pref set Truc6 int 1\n"
        "pref set Truc5Scroll int 2\n"
        "pref set NextLevel string Truc6\n"
        "pref set Coin int 4321\n"
        "pref set DM int 65\n"
        "pref save\n"
        // The next launch: the boot scene opens the lobby.
        "scene Boot\n"
        "wait 5.2\n"
        "get name:CoinText Text.text\n"               // get 1
        "get name:DMText Text.text\n"                 // get 2
        "screenshot lobby.png\n"
        // The map, each region in turn.
        "tap Button_Play\n"
        "wait 1.2\n"
        "get name:Truc MainSlideLevels.scrollTong\n"  // get 3
        "screenshot map_truc.png\n"
        "tap Tab_Rung\n"
        "wait 1.2\n"
        "screenshot map_rung.png\n"
        "tap Tab_Nui\n"
        "wait 1.2\n"
        "screenshot map_nui.png\n"
        "tap Tab_Hell\n"
        "wait 1.2\n"
        "screenshot map_hell.png\n"
        "tap Tab_Truc\n"
        "wait 1.2\n"
        // Truc5: a tap selects it, a second opens it.
        "tap Truc5\n"
        "find name:PlayButton\n"                      // find 2
        "screenshot map_selected.png\n"
        "tap Truc5\n"
        "wait 2\n"
        "get tag:MainEventLog MainEventsLog.currentLevel\n"  // get 4
        "call tag:MainEventLog Finish 0\n"
        "wait 4.5\n"
        "find name:FinishCavas\n"                     // find 3
        "tap Button_NextLevel\n"                      // Truc6 is not built: the map
        "wait 1\n"
        "tap Truc5\n"
        "tap Truc5\n"
        "wait 2\n"
        "call tag:MainEventLog Finish 0\n"
        "wait 4.5\n"
        "tap Button_FinishLobby\n"                    // home
        "wait 1\n"
        "find tag:MainCanvas\n"                       // find 4
        "events off\n",
        &status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(lntest::Reply(lines, "find", 0)["found"], true);
    EXPECT_EQ(lntest::Reply(lines, "find", 1)["found"], true);
    EXPECT_EQ(lntest::Reply(lines, "get", 0)["value"], "Truc1");
    EXPECT_EQ(lntest::Reply(lines, "pref", 0)["value"], 0);
    EXPECT_EQ(lntest::Reply(lines, "get", 1)["value"], "4,321");
    EXPECT_EQ(lntest::Reply(lines, "get", 2)["value"], "65");
    EXPECT_EQ(lntest::Reply(lines, "get", 3)["value"], 2);
    EXPECT_EQ(lntest::Reply(lines, "find", 2)["active"], true);
    EXPECT_EQ(lntest::Reply(lines, "get", 4)["value"], "Truc5");
    EXPECT_EQ(lntest::Reply(lines, "find", 3)["active"], true);
    EXPECT_EQ(lntest::Reply(lines, "find", 4)["found"], true);
    EXPECT_EQ(Scenes(lines), (std::vector<std::string>{"cot1", "Truc1", "Boot", "Lobby", "Select", "Truc5", "Select", "Truc5", "Lobby"}));
    EXPECT_FALSE(Logged(lines, "no scene 'truc1' in this build")) << "the story fell back to another level";
    for (const char* png : {"boot.png", "story_0.png", "story_1.png", "story_2.png", "story_3.png", "lobby.png", "map_truc.png",
                            "map_rung.png", "map_nui.png", "map_hell.png", "map_selected.png"})
        EXPECT_GT(fs::file_size(dir_ / png), 20000u) << png;
}

}  // namespace
