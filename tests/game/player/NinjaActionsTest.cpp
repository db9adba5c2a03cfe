// The ninja's actions and skills: dash (with a frozen ninja, an obstacle, and the "DashOver"
// circle), throw, disguise (cool-down, layers, the wall kick, the disguise sprite), shield, the
// heroes' kill-all storms, the checkpoint skill and the debug switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NinjaFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Toggle.h"
#include "game/weapons/FiTieuPool.h"
#include "game/weapons/SkillFiTieuPool.h"

namespace {

using game::NinjaMovementScript;
using ln::Vec3;

// Stands for an enemy: counts the "DashOver" messages it receives.
class DashOverCounter : public ln::Behaviour {
    LN_TYPE(DashOverCounter, ln::Behaviour)
public:
    int count = 0;
    void DashOver() { ++count; }
};
LN_DEFINE_TYPE(DashOverCounter)
void DashOverCounter::Describe(ln::TypeBuilder<DashOverCounter>& t) { t.Message("DashOver", &DashOverCounter::DashOver); }

// On a shuriken template: the game time of every launch (each copy's activation).
std::vector<float>& Launches() {
    static std::vector<float> times;
    return times;
}
class LaunchRecorder : public ln::Behaviour {
    LN_TYPE(LaunchRecorder, ln::Behaviour)
public:
    void OnEnable() override { Launches().push_back(ln::Time::time()); }
};
LN_DEFINE_TYPE(LaunchRecorder)
void LaunchRecorder::Describe(ln::TypeBuilder<LaunchRecorder>&) {}

class NinjaActionsTest : public lntest::NinjaTest {
protected:
    void Fresh() {
        TearDown();
        SetUp();
    }
    // A pool of `size` recorded shurikens, for the throws or the hero storms.
    template <class Pool>
    Pool* MakePool(const char* tag, int size) {
        ln::GameObject* templ = ln::GameObject::Create(std::string(tag) + "Template");
        templ->SetActive(false);
        templ->AddComponent<LaunchRecorder>();
        ln::GameObject* go = ln::GameObject::Create(tag);
        go->SetTag(tag);
        auto* pool = go->AddComponent<Pool>();
        pool->maxPool = size;
        pool->typeFiTieuArr = {templ, templ, templ, templ};
        return pool;
    }
};

// ---- dash ----

TEST_F(NinjaActionsTest, ADashTravelsUnlessBlockedAndDashOverReachesTheCircleEveryTick) {
    struct Case {
        const char* name;
        bool frozen;
        bool obstacle;
        float minTravel, maxTravel;
        int minNearMessages, maxNearMessages;  // "DashOver" to a soldier beside the start
    };
    const Case cases[] = {
        // The circle goes with him: it is around where each tick's travel took him, so the
        // soldier 0.4 behind his back (0.8 from where the first tick ends) is reached once.
        {"free: 0.4 s at dashSpeed", false, false, 7.0f, 8.5f, 1, 1},
        // Stopped by the rock 0.8 ahead, he keeps hitting the soldier in the circle every tick.
        {"a rock 0.8 ahead on dashLayer: no travel", false, true, -0.05f, 0.05f, 19, 21},
        // Frozen in a trap: sound, animation and cool-down, but no dash step at all.
        {"frozen: the routine runs, no travel", true, false, -0.05f, 0.05f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Floor();
        NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
        ASSERT_NE(n, nullptr);
        if (c.obstacle) Box("Rock", {0.8f + 0.5f, 1}, {1, 2});
        const float start = Pos(n).x;
        ln::GameObject* near = Box("Soldier", {start - 0.6f, 0.6f}, {0.4f, 1.2f}, "Enemy", /*trigger=*/true);
        near->SetLayer(9);
        auto* nearCounter = near->AddComponent<DashOverCounter>();
        ln::GameObject* far = Box("FarSoldier", {-4, 0.6f}, {0.4f, 1.2f}, "Enemy", true);
        far->SetLayer(9);
        auto* farCounter = far->AddComponent<DashOverCounter>();
        n->Freezz = c.frozen;
        const float x0 = Pos(n).x;
        const float now = ln::Time::time();
        ln::Audio::ClearRecords();
        n->Button_Dash_press();
        EXPECT_TRUE(n->dashing);
        EXPECT_NEAR(n->timeToDash, now + 16.0f, 1e-3f);  // the level run's dash cool-down
        EXPECT_EQ(Plays("AudioSource_Dash"), 1);
        EXPECT_TRUE(n->AnimatorController->GetBool("Dashing"));
        Ticks(10);
        // Two enemies die during the dash (shot or dashed through): both count.
        n->NinjaKilledEnemy({0, 0, 0});
        n->NinjaKilledEnemyNoRw({0, 0, 0});
        Ticks(9);
        EXPECT_TRUE(n->dashing);
        Ticks(2);
        EXPECT_FALSE(n->dashing);
        EXPECT_FALSE(n->AnimatorController->GetBool("Dashing"));
        EXPECT_EQ(n->dashOk, 2);
        const float travel = Pos(n).x - x0;
        EXPECT_GE(travel, c.minTravel);
        EXPECT_LE(travel, c.maxTravel);
        EXPECT_GE(nearCounter->count, c.minNearMessages);
        EXPECT_LE(nearCounter->count, c.maxNearMessages);
        EXPECT_EQ(farCounter->count, 0);
        // The cool-down refuses a second dash.
        n->Button_Dash_press();
        EXPECT_FALSE(n->dashing);
    }
}

TEST_F(NinjaActionsTest, TheCheckpointHoldRefusesTheDashAndTheJump) {
    Floor();
    NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
    n->Checking = true;
    n->Button_Dash_press();
    EXPECT_FALSE(n->dashing);
    n->Button_Fi_press();
    EXPECT_TRUE(n->canFi);
}

// The hero visual's own clips drive its afterimages and footsteps: the dash clip leaves its three
// afterimages along the dash, in order and turned the way he dashes; the run clip steps.
TEST_F(NinjaActionsTest, EachHerosDashLeavesItsAfterimagesAlongThePathAndItsRunSteps) {
    struct Case {
        int hero;
        const char* visual;
        bool right;
    };
    const Case cases[] = {{0, "Leo", true}, {1, "Alena", false}, {2, "Cory", true}, {3, "Miah", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visual);
        Fresh();
        ln::Prefs::SetInt("SkinHeroUsed", c.hero);
        Floor();
        NinjaMovementScript* n = SpawnWithLevelRun({c.right ? 0.0f : 30.0f, 0.61f, 0});
        ln::GameObject* steps = ln::GameObject::Create("FootSteps");
        steps->AddComponent<ln::AudioSource>();
        log_->cueSources.AudioSource_FootStep = steps->GetComponent<ln::AudioSource>();
        log_->cueClips.AudioClip_FootStep = {ln::AudioClip::Find("footstep_1")};
        ASSERT_NE(log_->cueClips.AudioClip_FootStep[0], nullptr);

        ln::Audio::ClearRecords();
        if (c.right) n->Button_Right_press();
        else n->Button_Left_press();
        Ticks(50);
        EXPECT_GE(Plays("FootSteps"), 2);
        n->Button_Right_release();
        n->Button_Left_release();
        Ticks(10);
        ASSERT_EQ(n->PlayerLooksRight, c.right);

        const float side = c.right ? 1.0f : -1.0f;
        const float start = Pos(n).x;
        n->Button_Dash_press();
        Ticks(21);
        const float end = Pos(n).x;
        ASSERT_GT((end - start) * side, 5.0f);
        float last = start - side * 0.1f;
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            ln::Transform* ghost = root_->transform().Find(std::string(c.visual) + "Ghost" + std::to_string(i));
            ASSERT_NE(ghost, nullptr);
            const float x = ghost->position().x;
            EXPECT_GT((x - last) * side, 0.5f);  // each further along than the one before
            EXPECT_LE((x - end) * side, 0.05f);
            last = x;
            EXPECT_EQ(ghost->localScale(), (Vec3{side, 1, 1}));
        }
    }
}

// ---- throw ----

TEST_F(NinjaActionsTest, AThrowSendsTheNextShurikenAheadAndWaitsItsCoolDown) {
    struct Case {
        const char* name;
        bool faceRight;
        bool inAir;
    };
    const Case cases[] = {{"right, on the ground", true, false}, {"left, in the air", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Launches().clear();
        Floor();
        auto* pool = MakePool<game::FiTieuPool>("Pool", 3);
        NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
        if (!c.faceRight) {
            n->Button_Left_press();
            Ticks(1);
            n->Button_Left_release();
        }
        if (c.inAir) {
            n->Button_Jump_press();
            Ticks(5);
        }
        ln::Audio::ClearRecords();
        n->Button_Fi_press();
        EXPECT_FALSE(n->canFi);
        EXPECT_EQ(n->AnimatorController->GetBool("Fing"), c.inAir);
        ASSERT_EQ(Launches().size(), 1u);
        // From the side's list, 1 unit ahead of the throw point.
        ln::Transform* shot = c.faceRight ? pool->FiR[0].get() : pool->FiL[0].get();
        ASSERT_NE(shot, nullptr);
        EXPECT_TRUE(shot->gameObject().activeSelf());
        const float ahead = shot->position().x - Pos(n).x;
        EXPECT_NEAR(c.faceRight ? ahead : -ahead, 0.4f, 0.05f);
        EXPECT_EQ(Plays("AudioSource_Fi"), 1);
        EXPECT_NEAR(log_->fiGauge.period, n->FiCoolDown, 1e-6f);  // the throw gauge
        Ticks(16);  // 0.32 s: the air-throw pose is over, the cool-down (0.5 s) is not
        EXPECT_FALSE(n->AnimatorController->GetBool("Fing"));
        n->Button_Fi_press();
        EXPECT_EQ(Launches().size(), 1u);
        Ticks(10);
        EXPECT_TRUE(n->canFi);
        n->Button_Fi_press();
        EXPECT_EQ(Launches().size(), 2u);
    }
}

// ---- disguise ----

TEST_F(NinjaActionsTest, DisguiseOnAndOffWithItsLayersAndCoolDown) {
    Floor();
    NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
    ln::GameObject* disguise = n->Transformer.get();
    ASSERT_NE(disguise, nullptr);
    auto* skin = n->AnimatorController->gameObject().GetComponent<ln::SpriteRenderer>();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(n->timeTrans, 4.0f);       // a fresh profile: 4 s on, 12 s cool-down
    EXPECT_EQ(n->TransCoolDown, 12.0f);

    n->Button_Trans_press();
    EXPECT_TRUE(n->isTransing);
    EXPECT_EQ(ninjaObject_->layer(), 17);
    EXPECT_TRUE(disguise->activeSelf());
    EXPECT_FALSE(skin->enabled());
    EXPECT_FALSE(n->trainLine->activeSelf());
    EXPECT_EQ(n->PlayerSpeed, n->PlayerSpeedTrans);
    EXPECT_FALSE(log_->PlaySkillsCanvas->activeSelf());  // the skill buttons hide

    // Pressed again: off at once, and the cool-down starts.
    Ticks(25);
    const float off = ln::Time::time();
    n->Button_Trans_press();
    EXPECT_FALSE(n->isTransing);
    EXPECT_EQ(ninjaObject_->layer(), 8);
    EXPECT_FALSE(disguise->activeSelf());
    EXPECT_TRUE(skin->enabled());
    EXPECT_TRUE(n->trainLine->activeSelf());
    EXPECT_EQ(n->PlayerSpeed, n->PlayerSpeedtg);
    EXPECT_NEAR(n->timeToTrans, off + 12.0f, 1e-3f);
    EXPECT_TRUE(log_->PlaySkillsCanvas->activeSelf());

    // During the cool-down a press does nothing.
    Ticks(100);
    n->Button_Trans_press();
    EXPECT_FALSE(n->isTransing);
    EXPECT_EQ(ninjaObject_->layer(), 8);

    // After it, a disguise ends by itself after its 4 s.
    Ticks(520);
    n->Button_Trans_press();
    ASSERT_TRUE(n->isTransing);
    Ticks(195);
    EXPECT_TRUE(n->isTransing);
    Ticks(10);
    EXPECT_FALSE(n->isTransing);
    EXPECT_EQ(ninjaObject_->layer(), 8);
}

TEST_F(NinjaActionsTest, DisguiseOnAWallKicksAwayFromIt) {
    Floor();
    Box("Wall", {3.5f, 8}, {1, 12});
    NinjaMovementScript* n = SpawnWithLevelRun({2.5f, 10, 0});
    n->Btn_Right_bool = true;
    Body(n)->SetVelocity({7, -1});
    for (int i = 0; i < 20 && !n->WallTouch; ++i) Ticks(1);
    ASSERT_TRUE(n->WallTouch);
    ASSERT_FALSE(n->PlayerLooksRight);
    n->Btn_Right_bool = false;
    n->Button_Trans_press();
    Ticks(1);
    // 1000 units of force for one tick, against the body's mass of 1.
    EXPECT_LT(Body(n)->velocity().x, -15.0f);
}

TEST_F(NinjaActionsTest, TheDisguiseSpriteComesFromTheShopChoice) {
    struct Case {
        const char* name;
        const char* value;
        const char* sprite;  // expected on the disguise object
    };
    const Case cases[] = {
        {"a sheet and a sprite", "shop/item3", "item3"},
        {"a sprite by its own name", "bienhinh_goccay", "bienhinh_goccay"},
        // Nothing that names exactly one sprite: the disguise keeps the prefab's own.
        {"a sheet without that sprite", "shop/bienhinh_goccay", "item1"},
        {"no such sheet", "nosuch/item2", "item1"},
        {"no such sprite", "nosuch", "item1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Floor();
        ln::Prefs::SetString("TransInUse", c.value);
        NinjaMovementScript* n = SpawnOnFloor();
        auto* r = n->Transformer->GetComponent<ln::SpriteRenderer>();
        ASSERT_NE(r->sprite, nullptr);
        EXPECT_EQ(r->sprite->name, c.sprite);
        // The rest of the set-up ran.
        EXPECT_TRUE(Body(n)->freezeRotation());
    }
}

// ---- shield ----

TEST_F(NinjaActionsTest, TheShieldCostsDiamondsLastsItsTimeAndOffersAVideoWhenUnaffordable) {
    Floor();
    NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
    log_->run.dM = 40;
    const float now = ln::Time::time();
    n->Button_Skill_Shield_Press();
    EXPECT_FALSE(n->canAnBV);
    EXPECT_EQ(log_->run.dM, 5);
    EXPECT_NEAR(n->tgbv, now + 8.0f, 1e-3f);  // a fresh profile's shield lasts 8 s
    EXPECT_TRUE(log_->shieldGauge.running);
    EXPECT_FALSE(log_->SkillWatchAdsPopup->activeSelf());
    Ticks(1);
    EXPECT_TRUE(n->BVed);
    // A pickup shield during it does nothing; neither does the button (no offer either).
    n->AnBV();
    EXPECT_NEAR(n->tgbv, now + 8.0f, 1e-3f);
    n->Button_Skill_Shield_Press();
    EXPECT_EQ(log_->run.dM, 5);
    EXPECT_FALSE(log_->SkillWatchAdsPopup->activeSelf());
    Ticks(405);
    EXPECT_FALSE(n->BVed);
    EXPECT_TRUE(n->canAnBV);
    // 5 diamonds cannot buy it: the video offer opens (and pauses the game).
    n->Button_Skill_Shield_Press();
    EXPECT_TRUE(n->canAnBV);
    EXPECT_TRUE(log_->SkillWatchAdsPopup->activeSelf());
    EXPECT_EQ(ln::Time::timeScale(), 0.0f);
    ln::Time::SetTimeScale(1.0f);
    // The pickup shield is free.
    const float later = ln::Time::time();
    n->AnBV();
    EXPECT_FALSE(n->canAnBV);
    EXPECT_NEAR(n->tgbv, later + 8.0f, 1e-3f);
    EXPECT_EQ(log_->run.dM, 5);
}

// ---- kill-all ----

TEST_F(NinjaActionsTest, EachHeroesStormLaunchesItsCountAtItsInterval) {
    struct Case {
        int hero;
        int count;
        float interval;
        float gauge;
    };
    const Case cases[] = {{0, 70, 0.065f, 5.5f}, {1, 70, 0.07f, 5.2f}, {2, 50, 0.1f, 5.5f}, {3, 35, 0.1f, 5.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("hero " + std::to_string(c.hero));
        Fresh();
        Launches().clear();
        ln::Prefs::SetInt("SkinHeroUsed", c.hero);
        Floor();
        auto* cam = ln::GameObject::Create("Cam")->AddComponent<ln::Camera>();
        (void)cam;
        MakePool<game::SkillFiTieuPool>("PoolSkill", 80);
        NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
        ASSERT_NE(n->skillKillAllVfx.get(), nullptr);
        n->PlayerUseSkillKillAll();
        EXPECT_FALSE(n->canSkillFi);
        EXPECT_TRUE(n->skillKillAllVfx->gameObject().activeSelf());
        EXPECT_NEAR(log_->killAllGauge.period, c.gauge, 1e-6f);
        // Small frames, so the waits land close to their times.
        for (int i = 0; i < 2400 && !n->canSkillFi; ++i) Frames(1, 0.0025);
        EXPECT_TRUE(n->canSkillFi);
        EXPECT_FALSE(n->skillKillAllVfx->gameObject().activeSelf());
        ASSERT_EQ(static_cast<int>(Launches().size()), c.count);
        const float mean = (Launches().back() - Launches().front()) / static_cast<float>(c.count - 1);
        EXPECT_NEAR(mean, c.interval, 0.003f);
    }
}

TEST_F(NinjaActionsTest, KillAllChargesFiftyAndAHeroOutsideTheFourThrowsTheFirstHerosStorm) {
    // A stored hero the game does not have (a damaged or older profile): the skill pool hands out
    // the first hero's stars for it, and the storm is the first hero's too, so the fifty diamonds
    // always buy a storm.
    Floor();
    Launches().clear();
    MakePool<game::SkillFiTieuPool>("PoolSkill", 80);
    ln::Prefs::SetInt("SkinHeroUsed", 0);
    NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
    ln::Prefs::SetInt("SkinHeroUsed", 7);
    log_->run.dM = 60;
    ln::Log::Capture logged;
    n->Button_Skill_KillAll_press();
    EXPECT_EQ(log_->run.dM, 10);
    EXPECT_NEAR(log_->killAllGauge.period, 5.5f, 1e-6f);
    EXPECT_FALSE(n->canSkillFi);
    EXPECT_TRUE(logged.Contains("kill-all: no hero 7, using the first"));
    for (int i = 0; i < 2400 && !n->canSkillFi; ++i) Frames(1, 0.0025);
    EXPECT_EQ(Launches().size(), 70u);
    // 10 diamonds do not buy it: the offer.
    n->Button_Skill_KillAll_press();
    EXPECT_EQ(log_->run.dM, 10);
    EXPECT_TRUE(log_->SkillWatchAdsPopup->activeSelf());
    ln::Time::SetTimeScale(1.0f);
}

// ---- checkpoint skill ----

TEST_F(NinjaActionsTest, HoldingTheCheckpointButtonOneSecondSetsACheckpointForItsPrice) {
    Floor();
    NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
    log_->run.dM = 30;
    log_->CanUseCheckPoint();
    const Vec3 start = n->ActiveCheckpoint;
    // Walk on, then hold half a second and let go: nothing.
    n->Button_Right_press();
    Ticks(50);
    n->Button_Right_release();
    Ticks(2);
    n->Button_Check_press();
    EXPECT_TRUE(n->Checking);
    EXPECT_TRUE(n->AnimatorController->GetBool("Checking"));
    EXPECT_TRUE(log_->fiGing);
    Ticks(25);
    n->Button_Check_release();
    EXPECT_FALSE(n->Checking);
    EXPECT_FALSE(log_->fiGing);
    Ticks(50);
    EXPECT_EQ(n->ActiveCheckpoint, start);
    EXPECT_EQ(log_->run.dM, 30);
    // Held for the second: the checkpoint is where he stands, and it costs 25.
    ln::Audio::ClearRecords();
    n->Button_Check_press();
    Ticks(52);
    EXPECT_FALSE(n->Checking);
    EXPECT_FALSE(n->AnimatorController->GetBool("Checking"));
    EXPECT_NEAR(n->ActiveCheckpoint.x, Pos(n).x, 1e-3f);
    EXPECT_GT(n->ActiveCheckpoint.x, start.x + 5.0f);
    EXPECT_EQ(log_->run.dM, 5);
    EXPECT_EQ(Plays("checkAudio"), 1);
    EXPECT_NE(ln::GameObject::FindByName("checkParticleInstance(Clone)"), nullptr);
    // 5 diamonds: the press starts nothing and offers a video.
    n->Button_Check_press();
    EXPECT_FALSE(n->Checking);
    EXPECT_TRUE(log_->SkillWatchAdsPopup->activeSelf());
    ln::Time::SetTimeScale(1.0f);
}

TEST_F(NinjaActionsTest, ALevelCheckpointIsFree) {
    Floor();
    NinjaMovementScript* n = SpawnWithLevelRun({0, 0.61f, 0});
    log_->run.dM = 30;
    ln::Audio::ClearRecords();
    n->EnterCheckPoint({12, 3, 0});
    EXPECT_EQ(n->ActiveCheckpoint, (Vec3{12, 3, 0}));
    EXPECT_EQ(log_->run.dM, 30);
    EXPECT_EQ(Plays("checkAudio"), 1);
    EXPECT_EQ(n->CheckParticle->transform().position(), (Vec3{12, 3, 0}));
}

// ---- the debug switch ----

TEST_F(NinjaActionsTest, TheDebugToggleCancelsEveryDeath) {
    Floor();
    NinjaMovementScript* n = Spawn({0, 0.61f, 0}, true, /*setUp=*/false);
    auto* toggle = ln::GameObject::Create("btnCheckDie")->AddComponent<ln::Toggle>();
    n->btnCheckDie = toggle;
    Ticks(1);
    n->Btn_Right_bool = false;
    Ticks(10);
    ln::Log::Capture capture;
    toggle->SetIsOn(true);
    EXPECT_TRUE(n->isCheckDie);
    EXPECT_TRUE(capture.Contains("ToggleChangeValue: True"));
    for (const char* hit : {"NinjaBiXien", "NinjaBiChay", "NinjaBiTrapDam", "NinjaDiesKillZone", "NinjaDies", "Exp"}) {
        SCOPED_TRACE(hit);
        ln::SendMessage(ninjaObject_, hit);
        EXPECT_FALSE(n->isDieing);
    }
    Ticks(200);
    EXPECT_FALSE(n->isDieing);
    EXPECT_TRUE(analytics_->events.empty());
    toggle->SetIsOn(false);
    EXPECT_TRUE(capture.Contains("ToggleChangeValue: False"));
    n->NinjaDies();
    EXPECT_TRUE(n->isDieing);
}

}  // namespace
