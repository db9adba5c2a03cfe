// The wolf boss's actions on its shipped prefab and controller: the hub's order of picks, the
// charge and its lunge, the leap, the dive and its warning, the slam's spike rows, and the taunts
// while the ninja is dead. Each action is entered the way the hub enters it (its state) and timed
// by the physics ticks its states move the body on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "game/bosses/BossFixture.h"
#include "game/bosses/EffectRockAttack.h"

namespace {

using game::BossWolfScript;

class BossWolf : public lntest::BossTest {
protected:
    // The wolf at x 10 facing the ninja, who stands at `ninjaX` (kinematic: he stays where he is).
    BossWolfScript* Stage(float ninjaX = 0.0f, float ninjaY = 0.65f, bool dynamic = false) {
        ninja_ = NinjaAt({ninjaX, ninjaY, 0}, dynamic);
        BossWolfScript* wolf = Wolf();
        Tick();
        return wolf;
    }
    // Ticks while the state stays `state`; returns the ticks spent (at most `limit` seconds).
    int TicksIn(BossWolfScript& wolf, const std::string& state, float limit = 10.0f) {
        int n = 0;
        while (State(wolf) == state && n < static_cast<int>(limit / kStep)) {
            Tick();
            ++n;
        }
        return n;
    }
    game::NinjaMovementScript* ninja_ = nullptr;
};

// The hub slams after every charge or leap, and after a slam picks any of the three; each pick
// leads into its action's state.
TEST_F(BossWolf, AfterAChargeOrALeapTheHubAlwaysSlams) {
    ln::Log::Capture log;
    BossWolfScript* wolf = Stage(30.0f, 40.0f);  // far above: nothing reaches him, he is never dying
    ASSERT_NE(wolf, nullptr);
    Anim(*wolf).SetTrigger("PlayIntro");
    std::vector<std::string> entered;
    std::string last;
    for (int i = 0; i < static_cast<int>(240.0f / kStep); ++i) {
        Tick();
        const std::string s = State(*wolf);
        if (s != last && s != "Main") entered.push_back(s);
        last = s;
    }
    std::vector<std::string> picks;
    for (const std::string& line : log.lines())
        if (line.rfind("BossState: ", 0) == 0) picks.push_back(line.substr(11));
    ASSERT_GE(picks.size(), 40u);
    int threeSlams = 0;
    for (std::size_t i = 1; i < picks.size(); ++i) {
        if (picks[i - 1] != "Idle") {
            EXPECT_EQ(picks[i], "Idle") << "pick " << i;
        }
        if (i >= 2 && picks[i] == "Idle" && picks[i - 1] == "Idle" && picks[i - 2] == "Idle") ++threeSlams;
    }
    EXPECT_GT(threeSlams, 0) << "three slams in a row happen";
    for (const char* kind : {"Idle", "Run", "Jump"}) EXPECT_NE(std::find(picks.begin(), picks.end(), kind), picks.end()) << kind;
    // Each pick's action, in the order picked (the intro first).
    const char* const kAction[] = {"Slam", "Run", "Jump"};
    std::vector<std::string> actions;
    for (const std::string& s : entered)
        if (s == "Slam" || s == "Run" || s == "Jump") actions.push_back(s);
    ASSERT_GE(actions.size(), picks.size() - 1);
    for (std::size_t i = 0; i + 1 < picks.size(); ++i)
        EXPECT_EQ(actions[i], kAction[picks[i] == "Idle" ? 0 : picks[i] == "Run" ? 1 : 2]) << "action " << i;
}

// The charge: to the end it faces at 20 units a second, then straight at the ninja or (a coin toss)
// to the other end first; it closes to 8 short of him at height 2.7, crouches, and lunges to 1.2
// short at height 3. Its running collider is live only while it charges, the lunge's only while it
// lunges.
TEST_F(BossWolf, TheChargeRunsToTheEndItFacesThenClosesOnTheNinjaAndLunges) {
    bool straight = false, roundabout = false;
    for (std::uint64_t seed = 1; seed <= 12 && !(straight && roundabout); ++seed) {
        SCOPED_TRACE(seed);
        ln::Random::InitState(seed);  // the wolf's own choices are seeded from it when it starts
        BossWolfScript* wolf = Stage(0.0f);
        ASSERT_NE(wolf, nullptr);
        const int growls = Plays("boss_wolf_growl");
        Anim(*wolf).Play("RunWindUp");
        Tick();
        ASSERT_EQ(State(*wolf), "RunWindUp");
        EXPECT_FALSE(Live(wolf->colliderBossRun)) << "the growl before the charge is harmless";
        EXPECT_EQ(Plays("boss_wolf_growl"), growls + 1);
        const int growl = TicksIn(*wolf, "RunWindUp");
        EXPECT_NEAR(growl * kStep, 0.55f, 0.03f);
        ASSERT_EQ(State(*wolf), "Run");
        EXPECT_TRUE(Live(wolf->colliderBossRun));
        EXPECT_FALSE(Live(wolf->colliderBossJump));
        EXPECT_LT(wolf->dir.x, 0.0f) << "it faces the ninja, to its left";
        // 25.5 units to the left end at 0.4 a tick.
        std::vector<float> xs;
        int ticks = 0;
        while (State(*wolf) == "Run" && ticks < 400) {
            Tick();
            ++ticks;
            xs.push_back(Pos(*wolf).x);
            if (State(*wolf) == "Run") {
                EXPECT_TRUE(Live(wolf->colliderBossRun));
            }
        }
        ASSERT_EQ(State(*wolf), "LungeWindUp");
        float low = 1e9f, high = -1e9f;
        for (float x : xs) {
            low = std::min(low, x);
            high = std::max(high, x);
        }
        EXPECT_NEAR(low, -15.5f, 1e-3f) << "it ran to the left end first";
        for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_LE(std::fabs(xs[i] - xs[i - 1]), 0.4f + 1e-4f) << "20 units a second";
        const bool wentRound = high > 15.0f;
        // It closed in on the ninja's side it came from, 8 short, at 2.7.
        const ln::Vec3 at = Pos(*wolf);
        EXPECT_NEAR(at.y, 2.7f, 1e-3f);
        EXPECT_NEAR(at.x, wentRound ? 8.0f : -8.0f, 1e-3f);
        (wentRound ? roundabout : straight) = true;
        EXPECT_FALSE(Live(wolf->colliderBossRun));
        EXPECT_FALSE(Live(wolf->colliderBossJump)) << "the crouch before the lunge is harmless";
        const int crouch = TicksIn(*wolf, "LungeWindUp");
        EXPECT_NEAR(crouch * kStep, 0.5f, 0.03f);
        ASSERT_EQ(State(*wolf), "Lunge");
        EXPECT_TRUE(Live(wolf->colliderBossJump));
        // The lunge: 1.2 short of him at 3, then back to the hub.
        const int lunge = TicksIn(*wolf, "Lunge");
        EXPECT_NEAR(Pos(*wolf).x, wentRound ? 1.2f : -1.2f, 1e-3f);
        EXPECT_NEAR(Pos(*wolf).y, 3.0f, 1e-3f);
        EXPECT_GE(lunge, static_cast<int>(0.5f / kStep) - 1) << "the lunge plays its clip out";
        EXPECT_TRUE(Anim(*wolf).GetBool("CanAttack"));
        EXPECT_FALSE(Live(wolf->colliderBossJump));
        ln::Destroy(&wolf->gameObject());
        ln::Destroy(&ninja_->gameObject());
        Tick();
    }
    EXPECT_TRUE(straight && roundabout) << "both ways of the coin toss were seen";
}

TEST_F(BossWolf, WhileTheNinjaIsDeadTheChargeRunsOnToTheOtherEnd) {
    BossWolfScript* wolf = Stage(0.0f);
    ASSERT_NE(wolf, nullptr);
    ninja_->isDieing = true;
    Anim(*wolf).Play("Run");
    float high = -1e9f;
    bool reachedLeft = false;
    for (int i = 0; i < 400 && (i == 0 || State(*wolf) == "Run"); ++i) {
        Tick();
        reachedLeft = reachedLeft || std::fabs(Pos(*wolf).x + 15.5f) < 1e-3f;
        if (reachedLeft) high = std::max(high, Pos(*wolf).x);
    }
    EXPECT_TRUE(reachedLeft);
    EXPECT_NEAR(high, 15.5f, 1e-3f) << "on to the right end before it aims";
}

// The leap: it stands until the take-off event, then goes 6 toward the roomier side and up to 18
// at 40 units a second; the delay marks the ninja's x with the warning; the dive comes from 16
// back and lands 5 short of the mark at 2.5, on the side it came from, with its collider live.
TEST_F(BossWolf, TheLeapAndTheDiveLandFiveShortOfTheMarkedSpot) {
    BossWolfScript* wolf = Stage(-2.0f);
    ASSERT_NE(wolf, nullptr);
    Anim(*wolf).Play("Jump");
    Tick();
    ASSERT_EQ(State(*wolf), "Jump");
    int still = 0;
    while (!wolf->canJump && still < 100) {
        EXPECT_NEAR(Pos(*wolf).x, 10.0f, 1e-4f) << "no move before the take-off";
        EXPECT_NEAR(Pos(*wolf).y, 2.5f, 1e-4f);
        Tick();
        ++still;
    }
    EXPECT_NEAR(still * kStep, 0.55f, 0.03f) << "the take-off frame";
    // Closer to the right corner (15.5) than the left (-15.5): toward the left, to (4, 18).
    const int rise = TicksIn(*wolf, "Jump");
    EXPECT_NEAR(Pos(*wolf).x, 4.0f, 0.05f);
    EXPECT_NEAR(Pos(*wolf).y, 18.0f, 0.05f);
    EXPECT_NEAR(rise * kStep, std::hypot(6.0f, 15.5f) / 40.0f, 0.05f);
    ASSERT_EQ(State(*wolf), "DelayJump");
    // The warning under the ninja's x.
    EXPECT_FLOAT_EQ(wolf->oldPosXPlayer, -2.0f);
    ASSERT_NE(wolf->jump_RockFx.get(), nullptr);
    EXPECT_TRUE(wolf->jump_RockFx->isPlaying());
    EXPECT_NEAR(wolf->jump_RockFx->transform().position().x, -2.0f, 1e-4f);
    const int delay = TicksIn(*wolf, "DelayJump");
    EXPECT_NEAR(delay * kStep, 0.9f, 0.03f) << "the warning lasts 0.9 s";
    ASSERT_EQ(State(*wolf), "Dive");
    // It faces the mark (left): the landing is at -2 + 5, the start 11 further back at the top.
    EXPECT_LT(wolf->dir.x, 0.0f);
    EXPECT_NEAR(Pos(*wolf).x, 3.0f + 11.0f, 1e-3f);
    EXPECT_TRUE(Live(wolf->colliderBossJump));
    const int dive = TicksIn(*wolf, "Dive");
    EXPECT_NEAR(Pos(*wolf).x, 3.0f, 1e-3f);
    EXPECT_NEAR(Pos(*wolf).y, 2.5f, 1e-3f);
    EXPECT_NEAR(dive * kStep, std::hypot(11.0f, 15.5f) / 40.0f, 0.05f);
    EXPECT_EQ(State(*wolf), "Main");
    EXPECT_TRUE(wolf->attacking) << "the landing starts the cool-down";
    EXPECT_FALSE(Live(wolf->colliderBossJump));
    EXPECT_TRUE(wolf->RoiFx->isPlaying());
    EXPECT_EQ(Plays("boss_wolf_land"), 1);
    TickSeconds(2.05f);
    EXPECT_FALSE(wolf->attacking) << "attackingTime[0] = 2 s";
}

TEST_F(BossWolf, TheDiveHoversAtItsLandingWhileACoolDownStillRuns) {
    BossWolfScript* wolf = Stage(0.0f);
    ASSERT_NE(wolf, nullptr);
    wolf->oldPosXPlayer = 0.0f;
    wolf->rb->SetPosition({10, 18});
    wolf->SetAttacking(true);  // a cool-down of 2 s from now
    Anim(*wolf).Play("Dive");
    TickSeconds(1.5f);
    EXPECT_EQ(State(*wolf), "Dive");
    EXPECT_NEAR(Pos(*wolf).x, 5.0f, 1e-3f);
    EXPECT_NEAR(Pos(*wolf).y, 2.5f, 1e-3f) << "it waits at the landing point";
    const int more = TicksIn(*wolf, "Dive", 1.0f);
    EXPECT_NEAR(1.5f + static_cast<float>(more) * kStep, 2.0f, 0.05f) << "and lands once the cool-down ends";
}

// The slam's strike frame puts the spike row it faces at its SpikeStart: the spikes rise one by
// one (waits 0.01, 0.02, 0.03 ... s), the row's collider is live from 0.15 to 1.05 s, and at 2.5 s
// the row sinks.
TEST_F(BossWolf, TheSlamRaisesTheRowItFacesAndArmsItBriefly) {
    BossWolfScript* wolf = Stage(0.0f);
    ASSERT_NE(wolf, nullptr);
    ln::GameObject* holder = wolf->attack_RockFx.get();
    ASSERT_NE(holder, nullptr);
    ln::GameObject* left = &holder->transform().children()[0]->gameObject();
    ln::GameObject* right = &holder->transform().children()[1]->gameObject();
    auto* row = left->GetComponent<game::EffectRockAttack>();
    ASSERT_NE(row, nullptr);
    Anim(*wolf).Play("Slam");
    int t = 0;
    while (!left->activeSelf() && t < 200) {
        Tick();
        ++t;
    }
    EXPECT_NEAR(t * kStep, 0.72f, 0.03f) << "the strike comes after the rear-up";
    EXPECT_FALSE(right->activeSelf()) << "only the row it faces (left)";
    EXPECT_EQ(holder->transform().position(), wolf->posAttack_RockFx->position());
    EXPECT_EQ(Plays("boss_wolf_slam"), 1);
    std::vector<int> raised(row->objects.size(), -1);
    int armedFrom = -1, armedTo = -1, slamLeft = -1;
    for (int k = 0; k < static_cast<int>(3.0f / kStep); ++k) {
        if (slamLeft < 0 && State(*wolf) != "Slam") slamLeft = k;
        for (std::size_t i = 0; i < raised.size(); ++i)
            if (raised[i] < 0 && row->objects[i]->activeSelf()) raised[i] = k;
        const bool armed = Live(row->rockColl);
        if (armed && armedFrom < 0) armedFrom = k;
        if (!armed && armedFrom >= 0 && armedTo < 0) armedTo = k;
        if (k == static_cast<int>(2.6f / kStep)) {
            EXPECT_FALSE(left->activeSelf()) << "the row sinks at 2.5 s";
            for (const auto& spike : row->objects) EXPECT_FALSE(spike->activeSelf());
        }
        Tick();
    }
    // Spike i rises once the waits before it have passed (0.01 + 0.02 + ... + 0.01 i), each wait
    // ending on the first tick past it.
    for (std::size_t i = 0; i < raised.size(); ++i) {
        const float due = 0.005f * static_cast<float>(i) * static_cast<float>(i + 1);
        EXPECT_GE(raised[i] * kStep + 1e-4f, due) << "spike " << i;
        EXPECT_LE(raised[i] * kStep, due + kStep * static_cast<float>(i + 1)) << "spike " << i;
        if (i > 0) {
            EXPECT_GT(raised[i], raised[i - 1]);
        }
    }
    EXPECT_NEAR(armedFrom * kStep, 0.15f, kStep + 1e-4f);
    EXPECT_NEAR(armedTo * kStep, 1.05f, kStep + 1e-4f);
    EXPECT_NEAR((t + slamLeft) * kStep, 2.0f, 0.03f) << "the slam ends by its own transition after its 2 s";
}

// While the ninja is dead the hub taunts him, the two taunts in turn, and leaves the taunt index
// at -1 behind it; once he is reborn the fight goes on.
TEST_F(BossWolf, TheWolfTauntsTheDeadNinjaInTurnAndFightsOnWhenHeIsReborn) {
    ln::Log::Capture log;
    BossWolfScript* wolf = Stage(-6.0f, 0.7f, true);
    ASSERT_NE(wolf, nullptr);
    ninja_->isDieing = true;
    Anim(*wolf).Play("Main");
    std::vector<std::string> taunts;
    std::string last;
    for (int i = 0; i < static_cast<int>(9.0f / kStep); ++i) {
        Tick();
        const std::string s = State(*wolf);
        if (s != last) {
            if (s == "Taunt0" || s == "Taunt1") taunts.push_back(s);
            EXPECT_TRUE(s == "Main" || s == "Taunt0" || s == "Taunt1") << "no attack while he is dead: " << s;
            if (last == "Main") {
                EXPECT_EQ(Anim(*wolf).GetInteger("TypePlayerDied"), -1) << "reset as the hub is left";
            }
        }
        last = s;
    }
    ASSERT_GE(taunts.size(), 3u);
    for (std::size_t i = 1; i < taunts.size(); ++i) EXPECT_NE(taunts[i], taunts[i - 1]) << "the taunts alternate";
    EXPECT_TRUE(log.Contains("player died: "));

    // A real death and rebirth: the ninja is impaled, taunted, and back 3 s later; the wolf attacks again.
    ninja_->isDieing = false;
    ninja_->ActiveCheckpoint = {-6, 0.8f, 0};
    run_->run.Life = 3;
    TickSeconds(0.1f);
    ninja_->NinjaBiXien();
    ASSERT_TRUE(ninja_->isDieing);
    float rebornAt = -1.0f;
    bool tauntedWhileDead = false, foughtAfter = false;
    last = State(*wolf);
    for (int i = 0; i < static_cast<int>(12.0f / kStep) && !foughtAfter; ++i) {
        Tick();
        const std::string s = State(*wolf);
        if (s != last) {
            if (rebornAt < 0 && (s == "Taunt0" || s == "Taunt1")) tauntedWhileDead = true;
            if (rebornAt >= 0 && (s == "Slam" || s == "Run" || s == "Jump")) foughtAfter = true;
        }
        last = s;
        if (rebornAt < 0 && !ninja_->isDieing) rebornAt = static_cast<float>(i) * kStep;
    }
    EXPECT_TRUE(tauntedWhileDead);
    EXPECT_NEAR(rebornAt, 3.0f, 0.1f) << "reborn 3 s after his death";
    EXPECT_TRUE(foughtAfter) << "the fight resumes once he is back";
}

}  // namespace
