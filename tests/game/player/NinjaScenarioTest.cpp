// The ninja through the built program and its console, on the shipped test levels, with the
// scripts under scripts/: the movement run (ledge, low ceiling, the shaft's wall jumps, the
// moving platform) and the hazard run (fire, corpse, rebirth at the checkpoint, the shield and the
// controls' return, the revival board after the last life; the pit's kill zone and the finish
// gate), each leaving its screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class NinjaScenarioTest : public ::testing::Test {
protected:
    // Runs a script of scripts/ in the test's folder; fills the replies of the given commands.
    int Run(const std::string& script) {
        // The scripts sit beside this file in the source tree (an absolute path: the run changes folder).
        const fs::path scripts = fs::path(LN_TEST_SOURCE) / "game" / "player" / "scripts";
        const lntest::GameRun r = lntest::RunGame(
            dir_.path(), {.args = "--headless --seed 7 --profile-dir profile", .scriptFile = scripts / script, .fromFolder = true});
        for (const json& j : r.lines) {
            if (!j.contains("cmd")) continue;
            replies_.push_back(j);
            EXPECT_TRUE(j.value("ok", false)) << j.dump();
        }
        return r.status;
    }
    // The n-th reply of a command ("find", "get"), counting from 0.
    json Reply(const std::string& cmd, int n) const {
        json j = lntest::Reply(replies_, cmd, n);
        if (j.is_null()) {
            ADD_FAILURE() << "no reply " << cmd << " #" << n;
            return json::object();
        }
        return j;
    }
    static float X(const json& find) { return find["position"][0].get<float>(); }
    static float Y(const json& find) { return find["position"][1].get<float>(); }
    void ExpectPicture(const std::string& name) const {
        const fs::path p = dir_ / name;
        ASSERT_TRUE(fs::exists(p)) << name;
        EXPECT_GT(fs::file_size(p), 10000u) << name;
    }

    lntest::ScratchDir dir_{"ln_ninja_"};
    std::vector<json> replies_;
};

TEST_F(NinjaScenarioTest, RunJumpOntoTheLedgeWallJumpUpTheShaftRideThePlatform) {
    ASSERT_EQ(Run("movement_run.txt"), 0);
    // The fade-in over, he stands where his first run took him.
    EXPECT_NEAR(Y(Reply("find", 0)), 2.63f, 0.02f);
    // On the ledge (top at 4).
    const json ledge = Reply("find", 2);
    EXPECT_NEAR(Y(ledge), 4.64f, 0.02f);
    EXPECT_GT(X(ledge), 14.0f);
    EXPECT_LT(X(ledge), 19.0f);
    EXPECT_EQ(Reply("get", 0)["value"], true);  // grounded
    // Under the low ceiling (its bottom at 4) the jump is cut short.
    EXPECT_LT(Y(Reply("find", 3)), 2.9f);
    // Gripping the shaft's right wall (its face at x = 38), facing away from it.
    EXPECT_EQ(Reply("get", 1)["value"], true);
    EXPECT_EQ(Reply("get", 2)["value"], false);
    const json right = Reply("find", 4);
    EXPECT_NEAR(X(right), 37.67f, 0.02f);
    EXPECT_GT(Y(right), 4.0f);
    // A wall jump across to the left wall (its face at x = 35), higher up.
    EXPECT_EQ(Reply("get", 3)["value"], true);
    const json left = Reply("find", 5);
    EXPECT_NEAR(X(left), 35.33f, 0.02f);
    EXPECT_GT(Y(left), Y(right) + 1.0f);
    // Out over the top onto the shelf (top at 9).
    const json shelf = Reply("find", 6);
    EXPECT_NEAR(Y(shelf), 9.63f, 0.02f);
    EXPECT_GT(X(shelf), 38.5f);
    EXPECT_EQ(Reply("get", 4)["value"], true);
    // On the moving platform (top at 4) as it turns at its start, carried along with no key held.
    const json on = Reply("find", 7), platformOn = Reply("find", 8);
    const json later = Reply("find", 9), platformLater = Reply("find", 10);
    EXPECT_NEAR(Y(on), 4.63f, 0.02f);
    EXPECT_EQ(Reply("get", 5)["value"], true);
    EXPECT_EQ(Reply("get", 6)["value"], true);
    EXPECT_GT(X(platformLater) - X(platformOn), 3.5f);
    EXPECT_NEAR(X(later) - X(on), X(platformLater) - X(platformOn), 0.1f);
    for (const char* shot : {"movement_01_start.png", "movement_02_jump_to_ledge.png", "movement_03_ceiling.png",
                             "movement_04_wall_grip.png", "movement_05_wall_jump.png", "movement_06_shelf.png",
                             "movement_07_riding.png"})
        ExpectPicture(shot);
}

TEST_F(NinjaScenarioTest, IntoTheFireTheCorpseAndTheRebirthAtTheCheckpoint) {
    ASSERT_EQ(Run("hazard_run.txt"), 0);
    // The checkpoint he ran through (at x = 13) is his rebirth point.
    EXPECT_EQ(Reply("get", 1)["value"][0], 13.0);
    EXPECT_EQ(Reply("get", 2)["value"], false);
    EXPECT_EQ(Reply("get", 3)["value"], true);  // burnt in the "TrapLua" zone (x 18.3 .. 19.7)
    // The corpse lies there; the controls are gone; he waits high above.
    const json corpse = Reply("find", 2);
    EXPECT_EQ(corpse["active"], true);
    EXPECT_GT(X(corpse), 17.5f);
    EXPECT_LT(X(corpse), 19.0f);
    EXPECT_EQ(Reply("find", 3)["active"], false);
    EXPECT_GT(Y(Reply("find", 4)), 60.0f);
    // Reborn at the checkpoint 3 s after the death, shielded, the corpse gone, the controls not
    // yet back...
    EXPECT_EQ(Reply("get", 4)["value"], false);
    const json reborn = Reply("find", 5);
    EXPECT_NEAR(X(reborn), 13.0f, 0.01f);
    EXPECT_NEAR(Y(reborn), 2.63f, 0.05f);
    EXPECT_EQ(Reply("find", 6)["active"], false);
    EXPECT_EQ(Reply("get", 5)["value"], true);
    EXPECT_EQ(Reply("find", 7)["active"], false);
    // ...1.5 s later they are, and the 5 s shield runs out after that.
    EXPECT_EQ(Reply("find", 8)["active"], true);
    EXPECT_EQ(Reply("get", 6)["value"], true);
    EXPECT_EQ(Reply("get", 7)["value"], false);
    // With his last life he burns again: no rebirth, and the revival board 1.7 s after the death.
    EXPECT_EQ(Reply("get", 8)["value"], false);
    EXPECT_EQ(Reply("get", 9)["value"], true);
    EXPECT_EQ(Reply("get", 10)["value"], 0);
    EXPECT_EQ(Reply("find", 9)["active"], false);
    EXPECT_EQ(Reply("find", 10)["active"], true);
    EXPECT_GT(Y(Reply("find", 11)), 60.0f);
    EXPECT_EQ(Reply("get", 11)["value"], "You have died 2 times");
    for (const char* shot : {"hazard_01_corpse.png", "hazard_02_corpse_burning.png", "hazard_03_reborn.png",
                             "hazard_04_last_life.png", "hazard_05_revival_board.png"})
        ExpectPicture(shot);
}

TEST_F(NinjaScenarioTest, IntoThePitOntoTheKillZoneThenThroughTheFinishGate) {
    ASSERT_EQ(Run("hazard_pit_finish.txt"), 0);
    const float start = X(Reply("find", 0));
    // Dead on the kill zone at the pit's bottom (x 32 .. 35, the zone's top at 1).
    EXPECT_EQ(Reply("get", 0)["value"], true);
    const json corpse = Reply("find", 1);
    EXPECT_EQ(corpse["active"], true);
    EXPECT_GT(X(corpse), 32.0f);
    EXPECT_LT(X(corpse), 35.0f);
    EXPECT_NEAR(Y(corpse), 1.0f, 0.1f);
    // Reborn where the level started him.
    EXPECT_NEAR(X(Reply("find", 2)), start, 0.01f);
    EXPECT_EQ(Reply("get", 1)["value"], false);
    // Through the gate at x = 46: the controls go, a finish of the first kind, the board 4 s on.
    EXPECT_EQ(Reply("find", 3)["active"], true);
    EXPECT_EQ(Reply("find", 4)["active"], false);
    EXPECT_EQ(Reply("get", 2)["value"], 0);
    EXPECT_EQ(Reply("find", 5)["active"], false);
    EXPECT_EQ(Reply("find", 6)["active"], true);
    for (const char* shot : {"pit_01_corpse.png", "pit_02_finish_board.png"}) ExpectPicture(shot);
}

}  // namespace
