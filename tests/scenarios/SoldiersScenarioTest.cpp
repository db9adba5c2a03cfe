// The soldiers' test level played through the console with the real ninja and the level frame:
// the pickups taken on the run (HUD counters), the checkpoint lit, a wolf that spots and bites a
// shielded ninja (sparks) and dies to one shuriken, a spear guard killed by a dash (blood, the
// kill counted, the corpse gone 3 s later), the finish gate and the finish board with the next
// level unlocked in the profile; and a sword soldier that spots, chases and cuts down a ninja
// without a shield.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameRun.h"

namespace {

using nlohmann::json;

class SoldiersScenarioTest : public ::testing::Test {
protected:
    using Result = lntest::GameRun;  // lines: replies and events, in order

    Result RunScript(const std::string& script) {
        return lntest::RunGame(dir_.path(),
                               {.args = "--headless --seed 7 --profile-dir '" + dir_.profile().string() + "'", .script = script});
    }

    // The reply to the command that asked for `what` (a find's path or a get's field), the nth time.
    static json Reply(const Result& r, const std::string& cmd, const std::string& what, int nth = 0) {
        for (const auto& j : r.lines) {
            if (j.value("cmd", "") != cmd) continue;
            const std::string key = cmd == "get" ? j.value("field", "") : cmd == "pref" ? j.value("key", "") : j.value("path", "");
            if (key == what && nth-- == 0) return j;
        }
        ADD_FAILURE() << "no reply of " << cmd << " " << what;
        return json::object();
    }
    static json Value(const Result& r, const std::string& path, const std::string& field, int nth = 0) {
        for (const auto& j : r.lines)
            if (j.value("cmd", "") == "get" && j.value("path", "") == path && j.value("field", "") == field && nth-- == 0)
                return j.value("value", json());
        ADD_FAILURE() << "no reply of get " << path << " " << field;
        return json();
    }
    static bool Found(const Result& r, const std::string& path, int nth = 0) {
        return Reply(r, "find", path, nth).value("found", false);
    }

    // The audio events between two "events on/off" sections: section n (0-based).
    static std::vector<json> AudioIn(const Result& r, int section) {
        std::vector<json> out;
        int on = -1;
        bool inside = false;
        for (const auto& j : r.lines) {
            if (j.value("cmd", "") == "events") {
                inside = j.value("events", false);
                if (inside) ++on;
            } else if (inside && on == section && j.value("event", "") == "audio") {
                out.push_back(j);
            }
        }
        return out;
    }
    static bool Played(const std::vector<json>& audio, const std::string& source, const std::string& clipPrefix) {
        for (const auto& e : audio)
            if (e.value("source", "") == source && e.value("clip", "").rfind(clipPrefix, 0) == 0) return true;
        return false;
    }

    lntest::ScratchDir dir_{"ln_soldiers_"};
};

TEST_F(SoldiersScenarioTest, TheNinjaTakesThePickupsKillsBySharpAndByDashAndFinishesTheLevel) {
    const Result r = RunScript(
        "scene Soldiers\n"
        "wait 1.6\n"
        // The run over the six pickups and past the checkpoint, into the wolf's stretch.
        "press right\n"
        "wait 2.2\n"
        "release right\n"
        "wait 0.5\n"
        "get tag:MainEventLog MainEventsLog.coin\n"
        "get tag:MainEventLog MainEventsLog.dM\n"
        "get tag:MainEventLog MainEventsLog.newScroll\n"
        "get tag:MainEventLog MainEventsLog.Life\n"
        "get tag:Player NinjaMovementScript.BVed\n"
        "get tag:Player NinjaMovementScript.ActiveCheckpoint\n"
        "get name:CoinText Text.text\n"
        "get name:DMText Text.text\n"
        "get name:ScrollText Text.text\n"
        "find name:PickupCoinBagSmall\n"
        "find name:PickupCoinBagBig\n"
        "find name:PickupDiamond\n"
        "find name:PickupScroll\n"
        "find name:PickupHealth\n"
        "find name:PickupShieldPickup\n"
        // The wolf spots the shielded ninja, runs him down and bites: sparks, and he lives.
        "press right\n"
        "wait 1.2\n"
        "release right\n"
        "events on\n"                                           // section 0
        "wait 0.6\n"
        "get name:WolfEnemy WolfEnemy.canSeePlayer\n"
        "wait 0.6\n"
        "events off\n"
        "get tag:Player NinjaMovementScript.isDieing\n"
        // One shuriken kills it.
        "wait 0.6\n"
        "events on\n"                                           // section 1
        "tap throw\n"
        "wait 0.6\n"
        "events off\n"
        "get name:WolfEnemy WolfEnemy.EnemyDead\n"
        // On to the spear guard; a dash through him.
        "press right\n"
        "wait 1.6\n"
        "release right\n"
        "wait 1.5\n"
        "events on\n"                                           // section 2
        "tap dash\n"
        "frames 4\n"
        "get tag:Player NinjaMovementScript.dashOk\n"
        "wait 0.6\n"
        "events off\n"
        "get name:LinhGacKG LinhGacKG.EnemyDead\n"
        "find name:LinhGacKG\n"
        "wait 3.0\n"
        "find name:LinhGacKG\n"
        "find name:WolfEnemy\n"
        // Past the last soldiers to the finish gate.
        "set tag:Player Transform.position [115, 2.635, 0]\n"
        "wait 0.3\n"
        "press right\n"
        "wait 1.2\n"
        "release right\n"
        "get name:FinishGate CongChao.sended\n"
        "wait 5\n"
        "find name:FinishCavas\n"
        "pref get Truc2\n");
    ASSERT_EQ(r.status, 0);

    const std::string run = "tag:MainEventLog";
    EXPECT_GT(Value(r, run, "MainEventsLog.coin").get<int>(), 0) << "both coin bags";
    EXPECT_GT(Value(r, run, "MainEventsLog.dM").get<int>(), 0) << "the diamond";
    EXPECT_EQ(Value(r, run, "MainEventsLog.newScroll"), 1);
    EXPECT_EQ(Value(r, run, "MainEventsLog.Life"), 4) << "the health pickup: one life more than the three of the start";
    EXPECT_EQ(Value(r, "tag:Player", "NinjaMovementScript.BVed"), true) << "the shield pickup";
    EXPECT_EQ(Value(r, "tag:Player", "NinjaMovementScript.ActiveCheckpoint"), json({26.0, 2.0, 0.0}));
    EXPECT_EQ(Value(r, "name:CoinText", "Text.text"), std::to_string(Value(r, run, "MainEventsLog.coin").get<int>()));
    EXPECT_EQ(Value(r, "name:DMText", "Text.text"), std::to_string(Value(r, run, "MainEventsLog.dM").get<int>()));
    EXPECT_NE(Value(r, "name:ScrollText", "Text.text").get<std::string>().find('1'), std::string::npos);
    for (const char* pickup : {"CoinBagSmall", "CoinBagBig", "Diamond", "Scroll", "Health", "ShieldPickup"})
        EXPECT_FALSE(Found(r, std::string("name:Pickup") + pickup)) << pickup << " taken";

    EXPECT_EQ(Value(r, "name:WolfEnemy", "WolfEnemy.canSeePlayer"), true) << "spotted";
    const auto bite = AudioIn(r, 0);
    EXPECT_TRUE(Played(bite, "AudioSource_EnemyChem", "enemy_slash_")) << "the wolf's strike cue";
    EXPECT_TRUE(Played(bite, "Effect", "hit_metal_")) << "sparks off the shield";
    EXPECT_FALSE(Played(bite, "Effect", "hit_flesh_"));
    EXPECT_EQ(Value(r, "tag:Player", "NinjaMovementScript.isDieing"), false);

    EXPECT_EQ(Value(r, "name:WolfEnemy", "WolfEnemy.EnemyDead"), true) << "one shuriken";
    const auto shuriken = AudioIn(r, 1);
    EXPECT_TRUE(Played(shuriken, "AudioSource_Fi", "throw_"));
    EXPECT_TRUE(Played(shuriken, "Effect", "hit_flesh_") || Played(shuriken, "Effect", "crit_"))
        << "blood of a plain hit, or the critical-hit cue";
    EXPECT_TRUE(Played(shuriken, "AudioSource_EnemyDeath", "voice_enemy_death_")) << "the kill reported";

    const auto dash = AudioIn(r, 2);
    EXPECT_TRUE(Played(dash, "AudioSource_Dash", "dash_"));
    EXPECT_TRUE(Played(dash, "Effect", "hit_flesh_")) << "blood";
    EXPECT_TRUE(Played(dash, "AudioSource_EnemyDeath", "voice_enemy_death_"));
    EXPECT_TRUE(Played(dash, "AudioSource_DashOk", "voice_dash_")) << "the dash's kills reported at its end";
    EXPECT_EQ(Value(r, "name:LinhGacKG", "LinhGacKG.EnemyDead"), true);
    EXPECT_TRUE(Found(r, "name:LinhGacKG", 0)) << "the corpse lies a while";
    EXPECT_FALSE(Found(r, "name:LinhGacKG", 1)) << "and is gone 3 s after the death";
    EXPECT_FALSE(Found(r, "name:WolfEnemy"));

    EXPECT_EQ(Value(r, "name:FinishGate", "CongChao.sended"), true);
    EXPECT_EQ(Reply(r, "find", "name:FinishCavas").value("active", false), true) << "the finish board";
    EXPECT_EQ(Reply(r, "pref", "Truc2").value("value", json()), 1) << "the next level unlocked";
}

TEST_F(SoldiersScenarioTest, ASwordSoldierSpotsChasesAndCutsDownANinjaWithoutAShield) {
    const Result r = RunScript(
        "scene Soldiers\n"
        "wait 1.6\n"
        "set tag:Player Transform.position [61, 2.635, 0]\n"
        "find name:LinhCamKiem\n"
        "events on\n"
        "wait 0.5\n"
        "get name:LinhCamKiem LinhCamKiem.canSeePlayer\n"
        "find name:LinhCamKiem\n"
        "wait 1.5\n"
        "events off\n"
        "get tag:Player NinjaMovementScript.isDieing\n"
        "wait 3\n"
        "get tag:MainEventLog MainEventsLog.Life\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(Value(r, "name:LinhCamKiem", "LinhCamKiem.canSeePlayer"), true);
    const float before = Reply(r, "find", "name:LinhCamKiem", 0)["position"][0];
    const float after = Reply(r, "find", "name:LinhCamKiem", 1)["position"][0];
    EXPECT_LT(after, before) << "he runs at the ninja, on his left";
    const auto cut = AudioIn(r, 0);
    // His strike cue: one of the attack voices and cries of the level run's list, picked at random.
    EXPECT_TRUE(Played(cut, "AudioSource_EnemyChem", "voice_enemy_attack_") || Played(cut, "AudioSource_EnemyChem", "voice_enemy_slashed_"))
        << "his strike cue";
    EXPECT_TRUE(Played(cut, "Effect", "hit_flesh_"));
    EXPECT_EQ(Value(r, "tag:Player", "NinjaMovementScript.isDieing"), true);
    EXPECT_EQ(Value(r, "tag:MainEventLog", "MainEventsLog.Life"), 2) << "a life lost";
}

}  // namespace
