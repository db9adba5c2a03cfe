// The ranged, flying and special enemies' test level played through the console with the real
// ninja and the level frame: a sniper's shot kills the ninja and he is reborn at his checkpoint;
// then, shielded, he kills every enemy that can die, each once, by the way the game lets him (a
// dash, a shuriken, a stomp), and every kill is counted once; the bomb thrower's grenades are all
// gone within their 5 s, the summoner's minions never come, and the creature that nothing kills
// is still pacing at the end.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameRun.h"

namespace {

using nlohmann::json;

class RangedAndFlyingScenarioTest : public ::testing::Test {
protected:
    using Result = lntest::GameRun;

    Result RunScript(const std::string& script) {
        return lntest::RunGame(dir_.path(),
                               {.args = "--headless --seed 7 --profile-dir '" + dir_.profile().string() + "'", .script = script});
    }

    // The level, the ninja run past the checkpoint, lives to spare.
    static std::string Start() {
        return "scene RangedAndFlying\n"
               "wait 1.6\n"
               "press right\n"
               "wait 1.0\n"
               "release right\n"
               "set tag:MainEventLog MainEventsLog.Life 20\n";
    }
    // Puts the ninja at (x, y): y 2.635 stands him on the floor.
    static std::string StandAt(float x, float y = 2.635f) {
        return "set tag:Player Transform.position [" + std::to_string(x) + ", " + std::to_string(y) + ", 0]\n";
    }
    // The dash ready at once (its cool-down is 16 s for a new player).
    static std::string Dash() { return "set tag:Player NinjaMovementScript.timeToDash 0\ntap dash\n"; }

    static json Value(const Result& r, const std::string& path, const std::string& field, int nth = 0) {
        const json v = lntest::GetValue(r, path, field, nth);
        if (v.is_null()) ADD_FAILURE() << "no reply of get " << path << " " << field << " #" << nth;
        return v;
    }
    static bool Found(const Result& r, const std::string& path, int nth = 0) {
        const json j = lntest::FindReply(r, path, nth);
        if (!j.contains("found")) ADD_FAILURE() << "no reply of find " << path;
        return j.value("found", false);
    }
    static std::vector<json> Section(const Result& r, int section) { return lntest::EventsSection(r, section); }
    static int Plays(const std::vector<json>& events, const std::string& source, const std::string& clipPrefix) {
        return lntest::AudioPlays(events, source, clipPrefix);
    }
    // The kills the level run counted: its death cue, once a kill.
    static int Kills(const std::vector<json>& events) { return Plays(events, "AudioSource_EnemyDeath", "voice_enemy_death_"); }
    static std::vector<std::string> Deaths(const std::vector<json>& events) { return lntest::DeathCauses(events); }

    lntest::ScratchDir dir_{"ln_ranged_"};
};

TEST_F(RangedAndFlyingScenarioTest, ASnipersShotKillsTheNinjaAndHeIsRebornAtHisCheckpoint) {
    const Result r = RunScript(Start() +
                               "get tag:Player NinjaMovementScript.ActiveCheckpoint\n"
                               // On the sniper's line, 5 units in front of him, without a shield.
                               "set tag:Player NinjaMovementScript.tgbv 0\n" + StandAt(57) +
                               "events on\n"
                               "wait 0.8\n"
                               "events off\n"
                               "get tag:Player NinjaMovementScript.isDieing\n"
                               "get tag:MainEventLog MainEventsLog.Life\n"
                               "wait 3.2\n"
                               "get tag:Player NinjaMovementScript.isDieing\n"
                               "get tag:Player NinjaMovementScript.BVed\n"
                               "find tag:Player\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto shot = Section(r, 0);
    EXPECT_EQ(Plays(shot, "Sniper", "gun_cock_1"), 1) << "it made ready";
    EXPECT_EQ(Plays(shot, "Sniper", "gun_shot_1"), 1) << "and fired once";
    EXPECT_EQ(Plays(shot, "Effect", "hit_flesh_"), 1) << "blood";
    EXPECT_EQ(Deaths(shot), std::vector<std::string>{"Ban"}) << "shot";
    EXPECT_EQ(Value(r, "tag:Player", "NinjaMovementScript.isDieing", 0), true);
    EXPECT_EQ(Value(r, "tag:MainEventLog", "MainEventsLog.Life"), 19);
    // Reborn 3 s later, shielded, at the checkpoint he had passed.
    EXPECT_EQ(Value(r, "tag:Player", "NinjaMovementScript.isDieing", 1), false);
    EXPECT_EQ(Value(r, "tag:Player", "NinjaMovementScript.BVed"), true);
    const json checkpoint = Value(r, "tag:Player", "NinjaMovementScript.ActiveCheckpoint");
    for (const auto& j : r.lines)
        if (j.value("cmd", "") == "find" && j.value("path", "") == "tag:Player") {
            EXPECT_NEAR(j["position"][0].get<double>(), checkpoint[0].get<double>(), 1e-3);
            EXPECT_NEAR(j["position"][1].get<double>(), checkpoint[1].get<double>(), 0.7) << "standing at it";
        }
}

TEST_F(RangedAndFlyingScenarioTest, EveryEnemyDiesOnceItsKillCountedOnceAndNoGrenadeOutlivesItsFuse) {
    const Result r = RunScript(
        Start() +
        // A shield that does not run out: the shots, stings and blasts spark off him.
        "set tag:Player NinjaMovementScript.tgbv 100000\n" +
        // 0: the gunner, dashed through.
        StandAt(28) + "wait 0.3\nevents on\n" + Dash() + "wait 0.7\nevents off\n"
        "get name:LinhGacSung LinhGacSung.EnemyDead\n" +
        // 1: the sniper, a shuriken from its line.
        StandAt(57) + "wait 0.2\nevents on\ntap throw\nwait 0.8\nevents off\n"
        "get name:Sniper Sniper.alive\n" +
        // 2: the archer, a shuriken from just outside its line (its arrow would kill through the shield).
        StandAt(74) + "wait 0.2\nevents on\ntap throw\nwait 1.2\nevents off\n"
        "get name:BanTen BanTen.alive\n" +
        // 3: the rising shooter: on its line, a shuriken while it is up.
        StandAt(99) + "wait 0.9\nevents on\ntap throw\nwait 1.0\nevents off\n"
        "get name:SniperV2 SniperV2.alive\n" +
        // 4: the bomb thrower lobs at him, then a shuriken; 5 s on, no grenade is left.
        StandAt(125) + "wait 1.5\nfind name:BombLeft(Clone)\nevents on\ntap throw\nwait 0.8\nevents off\n"
        "get name:LinhNemBom LinhNemBom.EnemyDead\nwait 5.2\nfind name:BombLeft(Clone)\n" +
        // 5: the summoner, dashed through as it wakes, before its minions come.
        StandAt(168) + "events on\n" + Dash() + "wait 0.7\nevents off\n"
        "get name:LinhSummoner LinhSummoner.EnemyDead\nget name:LinhSummoner LinhSummoner.minionCount\n"
        "wait 1.0\nfind name:Minion(Clone)\n" +
        // 6: the small flyer, a shuriken as it comes.
        StandAt(199) + "wait 1.0\nevents on\ntap throw\nwait 0.8\nevents off\nfind name:Enemy_FlyA\n" +
        // 7: the moth, landed on from above.
        StandAt(220, 5.6f) + "events on\nwait 1.5\nevents off\nfind name:Enemy_FlyingA\n" +
        // 8: the bee, a shuriken as it comes.
        StandAt(252) + "wait 1.0\nevents on\ntap throw\nwait 0.8\nevents off\nget name:OngDan OngDan.EnemyDead\n" +
        // 9: the serpent's soul, dashed through as it comes.
        StandAt(263) + "wait 1.2\nevents on\n" + Dash() + "wait 0.7\nevents off\n"
        "get name:OrochiSoul OrochiSoul.EnemyDead\n" +
        // 10: the large flyer, landed on: it splits into four small ones round him.
        StandAt(238, 7.6f) + "events on\nwait 1.0\nevents off\nfind name:Enemy_FlyBoss\nfind name:Small(Clone)\n" +
        // The creature nothing kills paces on.
        "find name:EnemyOnGround\n"
        "get tag:Player NinjaMovementScript.isDieing\n");
    ASSERT_EQ(r.status, 0) << r.err;

    struct Stretch {
        const char* what;
        int kills;
    } stretches[] = {{"gunner", 1}, {"sniper", 0}, {"archer", 0}, {"rising shooter", 0}, {"thrower", 1},   {"summoner", 0},
                    {"small flyer", 1}, {"moth", 1}, {"bee", 1},   {"soul", 0},           {"large flyer", 1}};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Kills(Section(r, i)), stretches[i].kills) << stretches[i].what;

    EXPECT_EQ(Value(r, "name:LinhGacSung", "LinhGacSung.EnemyDead"), true);
    EXPECT_EQ(Value(r, "name:Sniper", "Sniper.alive"), false);
    EXPECT_EQ(Value(r, "name:BanTen", "BanTen.alive"), false);
    EXPECT_EQ(Value(r, "name:SniperV2", "SniperV2.alive"), false);
    EXPECT_EQ(Plays(Section(r, 3), "SniperV2", "dart_shot_1"), 1) << "it rose and shot";

    EXPECT_TRUE(Found(r, "name:BombLeft(Clone)", 0)) << "a grenade in flight";
    EXPECT_EQ(Value(r, "name:LinhNemBom", "LinhNemBom.EnemyDead"), true);
    EXPECT_EQ(Plays(Section(r, 4), "Effect", "crit_"), 1) << "the thrower's hit is always critical";
    EXPECT_FALSE(Found(r, "name:BombLeft(Clone)", 1)) << "every grenade blew within its 5 s";

    EXPECT_EQ(Value(r, "name:LinhSummoner", "LinhSummoner.EnemyDead"), true);
    EXPECT_EQ(Value(r, "name:LinhSummoner", "LinhSummoner.minionCount"), 0);
    EXPECT_FALSE(Found(r, "name:Minion(Clone)"));

    EXPECT_FALSE(Found(r, "name:Enemy_FlyA")) << "the shuriken's kill removes it";
    EXPECT_FALSE(Found(r, "name:Enemy_FlyingA")) << "the stomp's";
    EXPECT_EQ(Plays(Section(r, 7), "DiesAudio", "insect_death_1"), 1);
    EXPECT_EQ(Value(r, "name:OngDan", "OngDan.EnemyDead"), true);
    EXPECT_EQ(Value(r, "name:OrochiSoul", "OrochiSoul.EnemyDead"), true);
    EXPECT_FALSE(Found(r, "name:Enemy_FlyBoss"));
    EXPECT_TRUE(Found(r, "name:Small(Clone)")) << "its four small flyers";
    EXPECT_TRUE(Found(r, "name:EnemyOnGround"));
    EXPECT_EQ(Value(r, "tag:Player", "NinjaMovementScript.isDieing"), false) << "the shield held";
}

}  // namespace
