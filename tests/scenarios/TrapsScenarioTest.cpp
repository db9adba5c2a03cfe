// The traps' test level played through the console with the real ninja and the level frame: the
// ninja killed by each kind of trap in turn (sprung, holding, electric, poison, fire, falling
// ice, the death wall) and reborn at his checkpoint each time; held by the bear trap and the cage
// and freed; a barrel shot open for its coin bag; a bomb that kills a soldier; and the poison
// spout plugged with the barrel beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameRun.h"

namespace {

using nlohmann::json;

class TrapsScenarioTest : public ::testing::Test {
protected:
    using Result = lntest::GameRun;

    Result RunScript(const std::string& script) {
        return lntest::RunGame(dir_.path(),
                               {.args = "--headless --seed 7 --profile-dir '" + dir_.profile().string() + "'", .script = script});
    }

    // The start of every run: the level, the ninja run past the checkpoint, lives to spare.
    static std::string Start() {
        return "scene Traps\n"
               "wait 1.6\n"
               "press right\n"
               "wait 1.0\n"
               "release right\n"
               "set tag:MainEventLog MainEventsLog.Life 20\n";
    }
    // Puts the ninja at x on the floor, without the shield of his last rebirth.
    static std::string StandAt(float x) {
        return "set tag:Player NinjaMovementScript.tgbv 0\n"
               "set tag:Player Transform.position [" + std::to_string(x) + ", 2.635, 0]\n";
    }

    static json Value(const Result& r, const std::string& path, const std::string& field, int nth = 0) {
        const json v = lntest::GetValue(r, path, field, nth);
        if (v.is_null()) ADD_FAILURE() << "no reply of get " << path << " " << field << " #" << nth;
        return v;
    }
    static json Found(const Result& r, const std::string& path, int nth = 0) {
        const json j = lntest::FindReply(r, path, nth);
        if (!j.contains("cmd")) ADD_FAILURE() << "no reply of find " << path;
        return j;
    }
    // The causes of the deaths, in order (the "Kill_Count" analytics events).
    static std::vector<std::string> Deaths(const Result& r) { return lntest::DeathCauses(r.lines); }
    static int AudioPlays(const Result& r, const std::string& clip) {
        int n = 0;
        for (const auto& j : r.lines)
            if (j.value("event", "") == "audio" && j.value("clip", "") == clip &&
                (j.value("action", "") == "play" || j.value("action", "") == "playOneShot"))
                ++n;
        return n;
    }

    lntest::ScratchDir dir_{"ln_traps_"};
};

// After each death, the rebirth at the checkpoint (x 14) 3 s later, and 1.5 s more for the
// controls; then the next trap.
const char* kReborn =
    "wait 3.3\n"
    "find tag:Player\n"
    "get tag:Player NinjaMovementScript.isDieing\n"
    "wait 1.4\n";

TEST_F(TrapsScenarioTest, EachKindOfTrapKillsTheNinjaAndHeIsRebornAtTheCheckpoint) {
    // The ice is aimed at random: a first run finds where its second shard lands, and the second
    // run (identical up to then) puts the ninja there.
    const std::string iceStart = Start() + StandAt(143.5f) +
                                 "press right\n"
                                 "wait 0.5\n"
                                 "release right\n"
                                 "wait 1.0\n";
    const Result probe = RunScript(iceStart + "get name:BangRoi BangRoi.targetRotate\n"
                                              "get name:BangRoi BangRoi.index\n");
    ASSERT_EQ(probe.status, 0) << probe.err;
    ASSERT_EQ(Value(probe, "name:BangRoi", "BangRoi.index"), 2) << "two shards have left";
    const float iceX = Value(probe, "name:BangRoi", "BangRoi.targetRotate")[0].get<float>();

    const Result r = RunScript(iceStart + StandAt(iceX + 0.4f) +
                               "events on\n"
                               "wait 2.0\n"
                               + std::string(kReborn) +
                               // Sprung: the spike plate.
                               StandAt(21.5f) +
                               "press right\n"
                               "wait 0.8\n"
                               "release right\n"
                               + kReborn +
                               // Fire: standing on the vent.
                               StandAt(58.0f) +
                               "wait 3.2\n"
                               + kReborn +
                               // Holding: the cage with the guard.
                               StandAt(98.5f) +
                               "press right\n"
                               "wait 0.3\n"
                               "release right\n"
                               "wait 1.6\n"
                               + kReborn +
                               // Electric: under the storm cloud.
                               StandAt(112.0f) +
                               "wait 3.3\n"
                               + kReborn +
                               // Poison: into the spout's stream.
                               StandAt(131.4f) +
                               "press right\n"
                               "wait 0.6\n"
                               "release right\n"
                               + kReborn +
                               // The death wall, past the chase's checkpoint.
                               StandAt(210.0f) +
                               "set name:TrapWallDead GameObject.active true\n"
                               "press right\n"
                               "wait 0.6\n"
                               "release right\n"
                               "get tag:Player NinjaMovementScript.ActiveCheckpoint\n"
                               // It reaches him about 2.7 s after it came on.
                               "wait 3.0\n"
                               "get tag:Player NinjaMovementScript.isDieing\n"
                               "wait 2.4\n"
                               "find tag:Player\n"
                               "find name:TrapWallDead\n"
                               "wait 2.0\n"
                               "find name:TrapWallDead\n"
                               "events off\n");
    ASSERT_EQ(r.status, 0) << r.err;

    EXPECT_EQ(Deaths(r), (std::vector<std::string>{"Xien", "Trap", "Chay", "Xien", "Giat", "Doc", "KillZone"}))
        << "ice, spikes, fire, the cage's guard, lightning, poison, the wall";
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const json back = Found(r, "tag:Player", i);
        EXPECT_NEAR(back["position"][0].get<float>(), 14.0f, 0.05f) << "reborn at the checkpoint";
        EXPECT_EQ(Value(r, "tag:Player", "NinjaMovementScript.isDieing", i), false);
    }
    EXPECT_GE(AudioPlays(r, "ice_shatter_1"), 1) << "the shard shattered";
    EXPECT_GE(AudioPlays(r, "trap_zap_1") + AudioPlays(r, "trap_zap_2") + AudioPlays(r, "trap_zap_3"), 1);

    // The wall: reached past the chase's checkpoint, reborn there. At his rebirth the wall has
    // ground on past him; 5 s after the death it is put 25 behind him and chases again.
    EXPECT_EQ(Value(r, "tag:Player", "NinjaMovementScript.ActiveCheckpoint", 0), json({212.0, 2.0, 0.0}));
    EXPECT_EQ(Value(r, "tag:Player", "NinjaMovementScript.isDieing", 6), true);
    EXPECT_NEAR(Found(r, "tag:Player", 6)["position"][0].get<float>(), 212.0f, 0.05f);
    EXPECT_GT(Found(r, "name:TrapWallDead", 0)["position"][0].get<float>(), 214.0f) << "ahead of him at his rebirth";
    const float wallAfter = Found(r, "name:TrapWallDead", 1)["position"][0].get<float>();
    EXPECT_GE(wallAfter, 212.0f - 25.0f);
    EXPECT_LT(wallAfter, 212.0f - 25.0f + 3.5f * 1.0f) << "put 25 behind him, and on its way";
}

TEST_F(TrapsScenarioTest, TheBearTrapAndTheCageHoldTheNinjaAndLetHimGo) {
    const Result r = RunScript(Start() + StandAt(80.5f) +
                               "events on\n"
                               "press right\n"
                               "wait 0.4\n"
                               "release right\n"
                               "get tag:Player NinjaMovementScript.Freezz\n"
                               "find name:TrapBayGau\n"
                               "wait 2.0\n"
                               "get tag:Player NinjaMovementScript.Freezz\n"
                               "get name:TrapBayGau TrapBayGau.br\n"
                               "wait 3.5\n"
                               "find name:TrapBayGau\n"
                               // On to the cage.
                               + StandAt(88.5f) +
                               "press right\n"
                               "wait 0.4\n"
                               "release right\n"
                               "get tag:Player NinjaMovementScript.Freezz\n"
                               "wait 1.0\n"
                               "find name:Cage\n"
                               "wait 3.0\n"
                               "get tag:Player NinjaMovementScript.Freezz\n"
                               "get tag:Player NinjaMovementScript.isDieing\n"
                               "events off\n"
                               "press right\n"
                               "wait 0.5\n"
                               "release right\n"
                               "find tag:Player\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Value(r, "tag:Player", "NinjaMovementScript.Freezz", 0), true) << "the jaws hold him";
    EXPECT_NEAR(Found(r, "name:TrapBayGau", 0)["position"][0].get<float>(), 82.0f, 0.6f) << "on his leg";
    EXPECT_EQ(Value(r, "tag:Player", "NinjaMovementScript.Freezz", 1), false) << "free after 2 s";
    EXPECT_EQ(Value(r, "name:TrapBayGau", "TrapBayGau.br"), true);
    EXPECT_FALSE(Found(r, "name:TrapBayGau", 1).value("found", true)) << "the broken trap is gone";
    EXPECT_EQ(Value(r, "tag:Player", "NinjaMovementScript.Freezz", 2), true) << "the cage holds him";
    EXPECT_EQ(Found(r, "name:Cage").value("active", false), true) << "the cage dropped";
    EXPECT_EQ(Value(r, "tag:Player", "NinjaMovementScript.Freezz", 3), false) << "free after 4 s";
    EXPECT_EQ(Value(r, "tag:Player", "NinjaMovementScript.isDieing"), false);
    EXPECT_GT(Found(r, "tag:Player")["position"][0].get<float>(), 91.0f) << "and he walks on";
    EXPECT_GE(AudioPlays(r, "trap_beartrap_1"), 1);
    EXPECT_GE(AudioPlays(r, "cage_fall_1"), 1);
}

TEST_F(TrapsScenarioTest, ABarrelShotOpenForItsCoinsABombKillsASoldierAndTheSpoutIsPlugged) {
    const Result r = RunScript(Start() +
                               // The barrel beside the spout, pushed over its mouth.
                               StandAt(128.5f) +
                               "press right\n"
                               "wait 0.7\n"
                               "release right\n"
                               "wait 0.3\n"
                               "get name:CotPhunDoc CotPhunDoc.bichan\n"
                               "find name:Stream\n"
                               "get tag:Player NinjaMovementScript.isDieing\n"
                               // The barrel of coins: a shuriken, then the bag.
                               + StandAt(172.5f) +
                               "get tag:MainEventLog MainEventsLog.coin\n"
                               "wait 2.0\n"  // the camera catches up: shurikens vanish out of its view
                               "tap throw\n"
                               "wait 0.5\n"
                               "find name:ThungGo\n"
                               "press right\n"
                               "wait 0.8\n"
                               "release right\n"
                               "wait 0.3\n"
                               "get tag:MainEventLog MainEventsLog.coin\n"
                               // The bomb beside the guard.
                               + StandAt(192.0f) +
                               "set name:Bomb GameObject.active true\n"
                               "wait 1.8\n"
                               "get name:BombGuard LinhGacKG.EnemyDead\n"
                               "wait 0.5\n"
                               "get name:BombGuard LinhGacKG.EnemyDead\n"
                               "find name:Bomb\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Value(r, "name:CotPhunDoc", "CotPhunDoc.bichan"), true) << "plugged";
    EXPECT_EQ(Found(r, "name:Stream").value("active", true), false) << "the stream stops";
    EXPECT_EQ(Value(r, "tag:Player", "NinjaMovementScript.isDieing"), false);

    EXPECT_FALSE(Found(r, "name:ThungGo").value("found", true)) << "burst";
    const int before = Value(r, "tag:MainEventLog", "MainEventsLog.coin", 0).get<int>();
    const int after = Value(r, "tag:MainEventLog", "MainEventsLog.coin", 1).get<int>();
    EXPECT_GE(after - before, 30) << "the big bag: 30 to 49 coins";
    EXPECT_LE(after - before, 49);

    EXPECT_EQ(Value(r, "name:BombGuard", "LinhGacKG.EnemyDead", 0), false) << "the fuse burns";
    EXPECT_EQ(Value(r, "name:BombGuard", "LinhGacKG.EnemyDead", 1), true) << "the blast kills him";
    EXPECT_FALSE(Found(r, "name:Bomb").value("found", true));
}

}  // namespace
