// The ninja's hazards, death and rebirth: the hit operations and their guards, the hazards he
// finds by tag, the corpse, the timeline from death to rebirth with its shield and the controls'
// return, the wolf stage's rebirth point, the analytics of a death, running out of lives, trap
// holds and gates.
#include <gtest/gtest.h>

#include <string>

#include "NinjaFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/AppInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Message.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/CameraFollowTarget.h"
#include "game/player/XacChetChay.h"

namespace {

using game::NinjaMovementScript;
using ln::Vec3;

class NinjaHazardsTest : public lntest::NinjaTest {
protected:
    void Fresh() {
        TearDown();
        SetUp();
    }
    game::XacChetChay* Corpse() const {
        ln::Transform* t = root_->transform().Find("ragdollTotal");
        return t ? t->gameObject().GetComponent<game::XacChetChay>() : nullptr;
    }
    // The corpse's death state machine (the equipped hero's visual).
    ln::Animator* CorpseAnim() const { return Corpse()->anim.get(); }
    // The camera follower the ninja finds by its tag at set-up.
    static game::CameraFollowTarget* CameraFollower() {
        ln::GameObject* cam = ln::GameObject::Create("Cam");
        cam->SetTag("Cam");
        return cam->AddComponent<game::CameraFollowTarget>();
    }
};

TEST_F(NinjaHazardsTest, EachHitHasItsGuardsAndCause) {
    struct Case {
        const char* op;
        bool dashing, shielded;
        bool dies;
        const char* cause;
    };
    const Case cases[] = {
        // A soldier's slash or a shot does nothing to a dashing or shielded ninja.
        {"NinjaBiXien", false, false, true, "Xien"},
        {"NinjaBiXien", true, false, false, ""},
        {"NinjaBiXien", false, true, false, ""},
        {"NinjaBiBan", false, false, true, "Ban"},
        {"NinjaBiBan", true, false, false, ""},
        // A trap blade kills a dashing ninja, unless shielded.
        {"NinjaBiTrapDam", true, false, true, "Trap"},
        {"NinjaBiTrapDam", false, true, false, ""},
        {"NinjaBiChay", true, false, true, "Chay"},
        {"NinjaBiChay", false, true, false, ""},
        {"Exp", false, false, true, "Chay"},
        {"NinjaBiDinhDoc", true, false, true, "Doc"},
        {"NinjaBiMuoiDot", false, false, true, "Doc"},
        {"NinjaBiMuoiDot", false, true, false, ""},
        {"NinjaBiSetGiat", true, false, true, "Giat"},
        {"NinjaBiSetGiat", false, true, false, ""},
        // Kill zones and arrow turrets ignore the shield.
        {"NinjaDiesKillZone", false, true, true, "KillZone"},
        {"NinjaDies", true, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + (c.dashing ? " dashing" : "") + (c.shielded ? " shielded" : ""));
        Fresh();
        Floor();
        NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
        if (c.shielded) n->tgbv = ln::Time::time() + 10.0f;
        Ticks(1);
        ASSERT_EQ(n->BVed, c.shielded);
        n->dashing = c.dashing;
        EXPECT_EQ(ln::SendMessage(ninjaObject_, c.op), 1);
        EXPECT_EQ(n->isDieing, c.dies);
        const auto kills = Events("Kill_Count");
        if (c.dies) {
            ASSERT_EQ(kills.size(), 1u);
            EXPECT_EQ(Param(kills[0], "Kill_Count"), c.cause);
            EXPECT_FALSE(n->dashing);
            // A second hit while dying is ignored.
            ln::SendMessage(ninjaObject_, "NinjaDies");
            EXPECT_EQ(Events("Kill_Count").size(), 1u);
        } else {
            EXPECT_TRUE(kills.empty());
        }
    }
}

TEST_F(NinjaHazardsTest, HazardZonesAndSolidTrapsAreFoundByTag) {
    struct Case {
        const char* tag;
        bool trigger;
        const char* cause;
        const char* corpseState;  // null: the impaled corpse (either of its two states)
    };
    const Case cases[] = {
        {"TrapDoc", true, "Doc", "Doc"}, {"Ong", true, "Doc", "Doc"},          {"TrapLua", true, "Chay", "Chay"},
        {"Trap2", true, "Trap", nullptr}, {"BossTrap", true, "Xien", nullptr}, {"BossTrapSet", true, "Giat", "Giat"},
        {"Trap", false, "Trap", nullptr}, {"TrapRock", false, "Trap", nullptr},
        {"Ground", true, nullptr, nullptr},  // not a hazard
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Fresh();
        Floor();
        NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
        Box("Hazard", {3, 0.6f}, {1, 1.2f}, c.tag, c.trigger);
        n->Button_Right_press();
        for (int i = 0; i < 60 && !n->isDieing; ++i) Ticks(1);
        if (!c.cause) {
            EXPECT_FALSE(n->isDieing);
            continue;
        }
        ASSERT_TRUE(n->isDieing);
        const auto kills = Events("Kill_Count");
        ASSERT_EQ(kills.size(), 1u);
        EXPECT_EQ(Param(kills[0], "Kill_Count"), c.cause);
        Frames(1, kTick);
        const std::string state(CorpseAnim()->GetCurrentStateInfo().name);
        if (c.corpseState) EXPECT_EQ(state, c.corpseState);
        else EXPECT_TRUE(state == "Xien" || state == "Die") << state;
    }
}

// The level's pieces under a falling ninja: fire and spikes kill him unless shielded, the kill
// zone kills through the shield.
TEST_F(NinjaHazardsTest, FallingOntoLevelHazardsOnlyTheKillZoneKillsThroughTheShield) {
    struct Case {
        const char* prefab;
        bool shielded;
        bool dies;
        const char* cause;
    };
    const Case cases[] = {{"KillZone", true, true, "KillZone"},   {"TestFireZone", true, false, ""},
                          {"TestFireZone", false, true, "Chay"},  {"TestTrapBlock", true, false, ""},
                          {"TestTrapBlock", false, true, "Trap"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefab) + (c.shielded ? " shielded" : ""));
        Fresh();
        std::string err;
        ASSERT_NE(ln::Prefabs::Instantiate(c.prefab, {0, -3, 0}, 0.0f, nullptr, &err), nullptr) << err;
        NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
        if (c.shielded) n->tgbv = ln::Time::time() + 10.0f;
        for (int i = 0; i < 80 && !n->isDieing; ++i) Ticks(1);
        EXPECT_EQ(n->isDieing, c.dies);
        const auto kills = Events("Kill_Count");
        if (c.dies) {
            ASSERT_EQ(kills.size(), 1u);
            EXPECT_EQ(Param(kills[0], "Kill_Count"), c.cause);
        } else {
            EXPECT_TRUE(kills.empty());
        }
    }
}

// Stands for a blade trap's zone: counts the "KilledPlayer" messages the ninja sends it.
class KilledPlayerCounter : public ln::Behaviour {
    LN_TYPE(KilledPlayerCounter, ln::Behaviour)
public:
    int count = 0;
    void KilledPlayer() { ++count; }
};
LN_DEFINE_TYPE(KilledPlayerCounter)
void KilledPlayerCounter::Describe(ln::TypeBuilder<KilledPlayerCounter>& t) {
    t.Message("KilledPlayer", &KilledPlayerCounter::KilledPlayer);
}

// His body and his pickup sensor both meet a zone, and he tells it once per pass.
TEST_F(NinjaHazardsTest, AZoneIsEnteredOncePerPassWhateverPartOfHimMeetsIt) {
    Floor();
    NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
    n->tgbv = ln::Time::time() + 30.0f;  // shielded: he walks through the blades
    auto* zone = Box("Blades", {3, 0.6f}, {0.4f, 1.2f}, "Trap2", true)->AddComponent<KilledPlayerCounter>();
    n->Button_Right_press();
    Ticks(50);
    ASSERT_GT(Pos(n).x, 5.0f);
    EXPECT_EQ(zone->count, 1);
    n->Button_Left_press();
    Ticks(50);
    ASSERT_LT(Pos(n).x, 1.0f);
    EXPECT_EQ(zone->count, 2);
    EXPECT_FALSE(n->isDieing);
}

TEST_F(NinjaHazardsTest, FromDeathToRebirthAtTheCheckpoint) {
    Floor();
    NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
    ASSERT_TRUE(ControlsShown());
    ASSERT_EQ(log_->run.Life, 3);
    n->EnterCheckPoint({2, 0.62f, 0});
    Box("Fire", {8, 0.6f}, {1, 1.2f}, "TrapLua", true);
    n->Button_Right_press();
    for (int i = 0; i < 100 && !n->isDieing; ++i) Ticks(1);
    ASSERT_TRUE(n->isDieing);
    const float died = ln::Time::time();
    const Vec3 deathPoint = Pos(n) - Vec3{0, 70, 0};
    EXPECT_NEAR(deathPoint.y, 0.6f, 0.05f);
    EXPECT_GT(deathPoint.x, 6.5f);
    // The corpse burns where he died; he waits high above with the controls gone.
    game::XacChetChay* corpse = Corpse();
    ASSERT_TRUE(corpse->gameObject().activeSelf());
    EXPECT_NEAR(corpse->transform().position().x, deathPoint.x, 0.05f);
    EXPECT_TRUE(corpse->Lua->isPlaying());
    EXPECT_EQ(log_->run.Life, 2);
    EXPECT_FALSE(ControlsShown());
    EXPECT_FALSE(n->Btn_Left_bool || n->Btn_Right_bool);
    EXPECT_FALSE(n->trainLine->activeSelf());
    EXPECT_EQ(n->camTarget->transform().localPosition(), (Vec3{0, 0, 0}));
    Ticks(50);
    EXPECT_NEAR(Pos(n).y, deathPoint.y + 70.0f, 0.5f);  // parked, not falling back
    // 2 s: over the checkpoint, still high above.
    Ticks(51);
    EXPECT_NEAR(Pos(n).x, 2.0f, 1e-3f);
    EXPECT_GT(Pos(n).y, 60.0f);
    EXPECT_TRUE(n->isDieing);
    // 3 s: reborn at the checkpoint, shielded for 5 s, the corpse put away; controls still off.
    Ticks(50);
    EXPECT_FALSE(n->isDieing);
    EXPECT_NEAR(Pos(n).x, 2.0f, 0.05f);
    EXPECT_LT(Pos(n).y, 1.0f);
    EXPECT_NEAR(n->tgbv, died + 5.0f + 3.0f, 0.05f);
    EXPECT_TRUE(n->BVed);
    EXPECT_FALSE(corpse->gameObject().activeSelf());
    EXPECT_TRUE(n->trainLine->activeSelf());
    EXPECT_FALSE(ControlsShown());
    // 1.5 s after the rebirth the controls are back.
    Ticks(70);
    EXPECT_FALSE(ControlsShown());
    Ticks(6);
    EXPECT_TRUE(ControlsShown());
    // The shield runs out 5 s after the rebirth.
    Ticks(180);
    EXPECT_FALSE(n->BVed);
}

TEST_F(NinjaHazardsTest, ADeathLogsThreeAnalyticsEventsWithThePositionText) {
    Floor();
    NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0}, "Truc3");
    n->transform().SetPosition({-3.456f, 1.2f, 0});
    ln::Log::Capture capture;
    n->NinjaBiBan();
    const std::string pos = "(-3.46, 1.20, 0.00)";
    const auto place = Events("Place_Player_Died");
    ASSERT_EQ(place.size(), 1u);
    EXPECT_EQ(Param(place[0], "Level"), "Truc3");
    EXPECT_EQ(Param(place[0], "Position"), pos);
    EXPECT_EQ(Param(place[0], "Reason"), "Ban");
    EXPECT_EQ(Param(place[0], "Place_Player_Died_Summary"), "Truc3 -- " + pos + " -- Ban");
    const auto kills = Events("Kill_Count");
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(Param(kills[0], "Kill_Count"), "Ban");
    // The level run's own.
    const std::string died = "PlayerDied_" + ln::AppInfo::versionDigits();
    const auto runs = Events(died);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(Param(runs[0], died), "Truc3");
    EXPECT_TRUE(capture.Contains("level : Truc3  Pos: " + pos + "  Reason: Ban"));
    // In this order.
    ASSERT_GE(analytics_->events.size(), 3u);
    const auto& all = analytics_->events;
    EXPECT_EQ(all[all.size() - 3].name, "Place_Player_Died");
    EXPECT_EQ(all[all.size() - 2].name, "Kill_Count");
    EXPECT_EQ(all[all.size() - 1].name, died);
}

TEST_F(NinjaHazardsTest, OnTheWolfStageTheNinjaIsRebornWhereHeFellAtHeightOneAndAHalf) {
    Floor();
    NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0}, "BossWolf");
    n->EnterCheckPoint({-5, 0.62f, 0});
    n->transform().SetPosition({7.25f, 4, 0});
    n->NinjaDiesKillZone();
    EXPECT_EQ(n->ActiveCheckpoint, (Vec3{7.25f, 1.5f, 0}));
    Ticks(151);
    EXPECT_FALSE(n->isDieing);
    EXPECT_NEAR(Pos(n).x, 7.25f, 1e-3f);
    EXPECT_NEAR(Pos(n).y, 1.5f, 0.05f);
}

TEST_F(NinjaHazardsTest, WithNoLivesLeftTheLevelRunTakesOver) {
    Floor();
    auto* follow = CameraFollower();
    NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
    ASSERT_EQ(n->cameraScript.get(), follow);
    const float speed = follow->FollowSpeed;
    log_->run.Life = 1;
    n->NinjaBiChay();
    EXPECT_EQ(log_->run.Life, 0);
    Ticks(49);
    EXPECT_EQ(follow->FollowSpeed, speed);
    Ticks(2);
    // 1 s later: the camera speeds up and the level run's out-of-lives board is on its way;
    // no rebirth comes by itself.
    EXPECT_EQ(follow->FollowSpeed, speed + 3.0f);
    EXPECT_EQ(Events("GameOver_" + ln::AppInfo::versionDigits()).size(), 1u);
    Ticks(250);
    EXPECT_TRUE(n->isDieing);
    // A revival brings him back through iReborn.
    log_->hoisinh();
    EXPECT_FALSE(n->isDieing);
    EXPECT_EQ(follow->FollowSpeed, speed);
    EXPECT_EQ(log_->run.Life, 2);
}

TEST_F(NinjaHazardsTest, TheCorpseShowsEachCauseAndStaysPutAfterTheFirstRebirth) {
    Floor();
    NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
    game::XacChetChay* corpse = Corpse();
    ASSERT_FALSE(corpse->gameObject().activeSelf());  // hidden at start
    struct Case {
        void (game::XacChetChay::*action)(ln::Vec2);
        const char* state;
        ln::ParticleSystem* effect;
    };
    const Case cases[] = {{&game::XacChetChay::DocAction, "Doc", corpse->MauXanh.get()},
                          {&game::XacChetChay::BanAction, "Die", nullptr},
                          {&game::XacChetChay::ChayAction, "Chay", corpse->Lua.get()},
                          {&game::XacChetChay::GiatAction, "Giat", corpse->SetGiat.get()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        (corpse->*c.action)({4, 2});
        EXPECT_TRUE(corpse->gameObject().activeSelf());
        EXPECT_EQ(corpse->transform().position(), (Vec3{4, 2, 0}));
        EXPECT_EQ(corpse->MySpriteOBJ->transform().localScale(), (Vec3{1.1f, 1.1f, 1.1f}));
        Frames(1, kTick);
        EXPECT_EQ(CorpseAnim()->GetCurrentStateInfo().name, c.state);
        if (c.effect) {
            EXPECT_TRUE(c.effect->isPlaying());
        }
        corpse->HideNow();
        EXPECT_FALSE(corpse->gameObject().activeSelf());
        if (c.effect) {
            EXPECT_FALSE(c.effect->isPlaying());
        }
    }
    // Facing left, the corpse lies mirrored; the impaled death is one of two, about half each.
    n->Button_Left_press();
    Ticks(2);
    int xien = 0;
    for (int i = 0; i < 40; ++i) {
        corpse->XienAction({4, 2});
        EXPECT_EQ(corpse->MySpriteOBJ->transform().localScale(), (Vec3{-1.1f, 1.1f, 1.1f}));
        Frames(1, kTick);
        const std::string s(CorpseAnim()->GetCurrentStateInfo().name);
        ASSERT_TRUE(s == "Xien" || s == "Die") << s;
        if (s == "Xien") ++xien;
        corpse->HideNow();
    }
    EXPECT_GT(xien, 8);
    EXPECT_LT(xien, 32);
    // Hidden once, the corpse cannot move along x any more.
    auto* body = corpse->GetComponent<ln::Rigidbody2D>();
    EXPECT_TRUE(ln::HasFlag(body->constraints(), ln::RigidbodyConstraints2D::FreezePositionX));
}

TEST_F(NinjaHazardsTest, TrapHoldsFreezeTheNinjaForTheirTime) {
    struct Case {
        float hold;
        const char* cue;  // the level run's trap voice list
    };
    const Case cases[] = {{3.0f, "bear trap"}, {3.5f, "cage"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cue);
        Fresh();
        Floor();
        NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
        n->Button_Right_press();
        Ticks(5);
        n->TrapHold(c.hold);
        EXPECT_TRUE(n->Freezz);
        const float x = Pos(n).x;
        n->Button_Jump_press();
        EXPECT_TRUE(n->IsGrounded);
        Ticks(static_cast<int>(c.hold / kTick) - 2);
        EXPECT_TRUE(n->Freezz);
        EXPECT_NEAR(Pos(n).x, x, 0.05f);
        Ticks(4);
        EXPECT_FALSE(n->Freezz);
        // He runs on (from a standstill: the trap took his speed).
        Ticks(10);
        EXPECT_GT(Pos(n).x, x + 0.1f);
    }
}

// Held by a trap in the air, he is slashed: the body waits high above like any other death
// instead of dropping back into the level while the hold lasts.
TEST_F(NinjaHazardsTest, ANinjaDyingInATrapHoldWaitsParkedAboveTheLevel) {
    Floor();
    NinjaMovementScript* n = SpawnWithLevelRun({0, 4, 0});
    ASSERT_FALSE(n->IsGrounded);
    n->TrapHold(5.0f);
    n->NinjaBiXien();
    ASSERT_TRUE(n->isDieing);
    const float parked = Pos(n).y;
    EXPECT_GT(parked, 70.0f);
    Ticks(95);
    EXPECT_TRUE(n->Freezz);
    EXPECT_NEAR(Pos(n).y, parked, 0.05f);
}

TEST_F(NinjaHazardsTest, GatesTakeTheNinjaThroughAndFinishTheLevel) {
    struct Case {
        const char* op;
        bool runsOn;
        int kind;
    };
    const Case cases[] = {{"CongFinish", true, 0}, {"CongBai1", true, 1}, {"CongPortal", false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        Fresh();
        Floor();
        auto* follow = CameraFollower();
        NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
        ln::GameObject* gate = ln::GameObject::Create("Gate");
        n->isPressJoystick = true;
        n->Btn_Left_bool = true;
        EXPECT_EQ(ln::SendMessage(ninjaObject_, c.op, ln::Ref<ln::GameObject>(gate)), 1);
        EXPECT_FALSE(ControlsShown());
        EXPECT_FALSE(n->isPressJoystick);
        EXPECT_FALSE(n->Btn_Left_bool);
        EXPECT_EQ(n->Btn_Right_bool, c.runsOn);
        EXPECT_EQ(follow->FollowTargetOBJ.get(), gate);
        EXPECT_EQ(log_->kieucong, c.kind);
    }
}

// The level's own gates and portal, run into: the ninja goes on (or stops at a portal), the
// camera watches the gate, and the finish board opens 4 s later (7 s through a portal).
TEST_F(NinjaHazardsTest, RunningIntoALevelGateFinishesTheLevelAfterItsDelay) {
    struct Case {
        const char* prefab;
        int kind;
        bool runsOn;
        float boardDelay;
    };
    const Case cases[] = {{"FinishGate", 0, true, 4.0f},
                          {"FinishGateBai1", 1, true, 4.0f},
                          {"FinishGatePortal", 2, false, 7.0f},
                          {"ConPortal", 2, false, 7.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        Fresh();
        Floor();
        auto* follow = CameraFollower();
        NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
        log_->FinishCavas = ln::GameObject::Create("FinishCavas");
        log_->FinishCavas->SetActive(false);
        std::string err;
        ln::GameObject* gate = ln::Prefabs::Instantiate(c.prefab, {4, 0, 0}, 0.0f, nullptr, &err);
        ASSERT_NE(gate, nullptr) << err;
        n->Button_Right_press();
        int ticks = 0;
        while (ControlsShown() && ticks < 100) {
            Ticks(1);
            ++ticks;
        }
        ASSERT_FALSE(ControlsShown());
        const float entered = Pos(n).x;
        EXPECT_EQ(log_->kieucong, c.kind);
        EXPECT_EQ(follow->FollowTargetOBJ.get(), gate);
        EXPECT_FALSE(n->Btn_Left_bool);
        EXPECT_EQ(n->Btn_Right_bool, c.runsOn);
        const int boardTicks = static_cast<int>(c.boardDelay / kTick + 0.5f);
        Ticks(boardTicks - 3);
        EXPECT_FALSE(log_->FinishCavas->activeSelf());
        if (c.runsOn) EXPECT_GT(Pos(n).x, entered + 3.0f);
        else EXPECT_NEAR(Pos(n).x, entered, 0.3f);
        Ticks(5);
        EXPECT_TRUE(log_->FinishCavas->activeSelf());
    }
}

// The pickups' operations reach the level run's counters: a small bag's coins, a big bag's, a
// life, diamonds, a scroll.
TEST_F(NinjaHazardsTest, PickupsCountOnTheLevelRun) {
    struct Case {
        const char* op;
        int game::RunCounters::*counter;
        int min, max;  // the counter's rise, both ends included
    };
    const Case cases[] = {{"AnTien", &game::RunCounters::coin, 5, 29},
                          {"AnTienTo", &game::RunCounters::coin, 30, 49},
                          {"AnMau", &game::RunCounters::Life, 1, 1},
                          {"AnDM", &game::RunCounters::dM, 2, 4},
                          {"AnScroll", &game::RunCounters::newScroll, 1, 1}};
    Floor();
    NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
    ASSERT_NE(n, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        for (int i = 0; i < 20; ++i) {
            const int before = log_->run.*c.counter;
            EXPECT_EQ(ln::SendMessage(ninjaObject_, c.op, Vec3{4, 1, 0}), 1);
            const int rise = log_->run.*c.counter - before;
            EXPECT_GE(rise, c.min);
            EXPECT_LE(rise, c.max);
        }
    }
}

// The ninja's own pickup sensor takes the level's pickups he runs through, each once, also with
// a level's stand-in sensor placed for a ninja without one (it stands down).
TEST_F(NinjaHazardsTest, HisOwnSensorTakesTheLevelsPickupsOnce) {
    struct Case {
        const char* prefab;
        int game::RunCounters::*counter;
        int min, max;
    };
    const Case cases[] = {{"CoinBagSmall", &game::RunCounters::coin, 5, 29},
                          {"CoinBagBig", &game::RunCounters::coin, 30, 49},
                          {"Diamond", &game::RunCounters::dM, 2, 4},
                          {"Scroll", &game::RunCounters::newScroll, 1, 1},
                          {"Health", &game::RunCounters::Life, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        Fresh();
        Floor();
        std::string err;
        ASSERT_NE(ln::Prefabs::Instantiate("PickupSensorOnPlayer", {-20, 5, 0}, 0.0f, nullptr, &err), nullptr) << err;
        NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
        ln::GameObject* pickup = ln::Prefabs::Instantiate(c.prefab, {3, 0.65f, 0}, 0.0f, nullptr, &err);
        ASSERT_NE(pickup, nullptr) << err;
        const ln::Ref<ln::GameObject> ref(pickup);
        const int before = log_->run.*c.counter;
        n->Button_Right_press();
        Ticks(40);
        EXPECT_GT(Pos(n).x, 4.0f);
        EXPECT_FALSE(ref);
        const int rise = log_->run.*c.counter - before;
        EXPECT_GE(rise, c.min);
        EXPECT_LE(rise, c.max);
    }
}

// The wolf's intro: he stands, then hops back to the left still facing right, and faces right
// again once it is over.
TEST_F(NinjaHazardsTest, TheBossIntroHopsBackWithoutTurning) {
    Floor();
    NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
    n->Button_Right_press();
    Ticks(5);
    ASSERT_TRUE(n->IsGrounded);
    n->StartRoutine("PlayIntro");
    EXPECT_FALSE(n->Btn_Left_bool || n->Btn_Right_bool);
    Ticks(54);
    EXPECT_FALSE(n->Btn_Left_bool);  // 1.08 s: still standing
    const float x = Pos(n).x;
    Ticks(2);
    EXPECT_TRUE(n->Btn_Left_bool);
    EXPECT_FALSE(n->PlayerLooksRight);
    EXPECT_TRUE(n->Btn_Jump_bool);
    EXPECT_FALSE(n->IsGrounded);
    Ticks(20);
    EXPECT_LT(Pos(n).x, x - 1.0f);
    EXPECT_GT(Pos(n).y, 1.0f);
    EXPECT_GT(n->MySpriteOBJ->transform().localScale().x, 0.0f);  // not turned
    Ticks(22);
    EXPECT_FALSE(n->Btn_Left_bool);
    EXPECT_TRUE(n->PlayerLooksRight);
}

TEST_F(NinjaHazardsTest, GotoGateFadesTheNinjaOut) {
    Floor();
    NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
    n->StartRoutine("GotoGate");
    EXPECT_FALSE(ControlsShown());
    EXPECT_FALSE(n->Btn_Right_bool);
    Ticks(70);
    EXPECT_TRUE(ninjaObject_->activeSelf());
    Ticks(6);
    EXPECT_FALSE(ninjaObject_->activeSelf());
}

}  // namespace
