// The level frame with the ninja prefab: the fade-in and the hand-over of control, the HUD's
// controls reaching the ninja and fading while keys are used, the upgrade values handed to him, a run through the finish gate
// with two scrolls, a death with the last life through the ninja's own delays, coin and video
// revivals back at the checkpoint, a paid shield after the diamond video, and the boss intros.
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/core/CameraFollowTarget.h"
#include "game/player/NinjaMovementScript.h"
#include "game/traps/pickups/Bonus.h"

namespace {

using game::MainEventsLog;
using game::NinjaMovementScript;

class LevelWithNinjaTest : public lntest::GameTest {
protected:
    void LoadLevel(const std::string& name, const nlohmann::json& fields = nlohmann::json::object(),
                   const nlohmann::json& extra = nlohmann::json::array()) {
        LoadFrame(name, fields, 5.0f, "Ninja", extra);
    }
    // Runs frames until the fade-in has ended (its end event hides the black screen).
    void UntilTheFadeEnds() {
        for (int i = 0; i < 180 && Shown("BlackScene"); ++i) Frames(1);
        ASSERT_FALSE(Shown("BlackScene"));
    }
    static NinjaMovementScript& Ninja() {
        return *ln::GameObject::FindWithTag("Player")->GetComponent<NinjaMovementScript>();
    }
};

TEST_F(LevelWithNinjaTest, TheFadeInHandsControlToThePlayer) {
    LoadLevel("Truc3");
    MainEventsLog& m = Controller();
    // The ninja started the fade: controls away, the black screen up, the camera slower.
    EXPECT_TRUE(Shown("BlackScene"));
    EXPECT_FALSE(Shown("PlayCanvas"));
    auto* cam = ln::GameObject::FindWithTag("Cam")->GetComponent<game::CameraFollowTarget>();
    EXPECT_FLOAT_EQ(cam->FollowSpeed, 2.0f);
    EXPECT_EQ(m.NinjaMovScript.get(), &Ninja());
    UntilTheFadeEnds();
    // The fade's end event: controls back, the camera at speed, where he stands the first checkpoint.
    EXPECT_TRUE(Shown("PlayCanvas"));
    EXPECT_FLOAT_EQ(cam->FollowSpeed, 4.0f);
    EXPECT_FALSE(Ninja().Btn_Left_bool);
    EXPECT_FALSE(Ninja().Btn_Right_bool);
    EXPECT_NEAR(Ninja().ActiveCheckpoint.x, Ninja().transform().position().x, 0.5f);
    EXPECT_NEAR(Ninja().ActiveCheckpoint.y, Ninja().transform().position().y, 0.1f);
    // Nothing he did yet makes a sound: his action sources wait for their actions.
    for (const char* source : {"AudioSource_Jump", "AudioSource_Fi", "AudioSource_Dash", "AudioSource_Wall", "checkAudio"})
        EXPECT_TRUE(Played(source).empty()) << source;
}

TEST_F(LevelWithNinjaTest, TheHudControlsCallTheNinja) {
    LoadLevel("Truc3");
    UntilTheFadeEnds();
    auto press = [](const char* button) { Find(button)->GetComponent<ln::EventTrigger>()->pointerDown.Invoke(); };
    auto release = [](const char* button) { Find(button)->GetComponent<ln::EventTrigger>()->pointerUp.Invoke(); };
    press("Button_Left");
    EXPECT_TRUE(Ninja().Btn_Left_bool);
    release("Button_Left");
    EXPECT_FALSE(Ninja().Btn_Left_bool);
    press("Button_Right");
    EXPECT_TRUE(Ninja().Btn_Right_bool);
    release("Button_Right");
    EXPECT_FALSE(Ninja().Btn_Right_bool);
    press("Button_Jump");
    EXPECT_TRUE(Ninja().Btn_Jump_bool);
    // The dash button starts the dash gauge through the ninja.
    press("Button_Dash");
    EXPECT_TRUE(Controller().dashGauge.running);
    EXPECT_FLOAT_EQ(Controller().dashGauge.period, 16.0f);
}

TEST_F(LevelWithNinjaTest, TheTouchControlsFadeWhilePlayingWithKeysAndComeBackOnAClick) {
    LoadLevel("Truc3");
    UntilTheFadeEnds();
    auto alpha = [](const char* button) { return Find(button)->GetComponent<ln::CanvasGroup>()->alpha; };
    EXPECT_FLOAT_EQ(alpha("Button_Jump"), 0.5f) << "console play leaves them at rest, see-through";
    ln::InputSystem::Get().KeyDown("Right");
    Frames(2);
    EXPECT_TRUE(Ninja().Btn_Right_bool) << "the key still moves him";
    EXPECT_LT(alpha("Button_Jump"), 0.5f);
    EXPECT_GT(alpha("Button_Jump"), 0.3f) << "a fade, not a cut";
    Seconds(0.3);
    for (const char* button : {"Button_Left", "Button_Jump", "Button_Dash", "Button_Check"}) EXPECT_FLOAT_EQ(alpha(button), 0.3f) << button;
    EXPECT_TRUE(Shown("PlayCanvas")) << "faded, not hidden: the controller still decides what is shown";
    EXPECT_FLOAT_EQ(Find("PlayCanvas")->GetComponent<ln::CanvasGroup>()->alpha, 1.0f);
    ln::InputSystem::Get().KeyUp("Right");
    // A click anywhere brings them back at once.
    ln::InputSystem::Get().PointerDown(ln::InputSystem::kMouseId, {640, 200});
    Frames(1);
    for (const char* button : {"Button_Left", "Button_Jump", "Button_Dash"}) EXPECT_FLOAT_EQ(alpha(button), 0.5f) << button;
    EXPECT_FLOAT_EQ(alpha("Button_Check"), 0.7f) << "the paid skills at the top are a little more solid";
    ln::InputSystem::Get().PointerUp(ln::InputSystem::kMouseId, {640, 200});
}

TEST_F(LevelWithNinjaTest, EachCueSoundsFromOneSource) {
    // Through a checkpoint, past a coin bag and a diamond, with a jump on the way.
    const nlohmann::json extra = {
        {{"prefab", "Checkpoint"}, {"name", "Checkpoint1"}, {"transform", {{"position", {13.5, 2.0}}}}},
        {{"prefab", "CoinBagSmall"}, {"name", "Coins"}, {"transform", {{"position", {15.0, 2.7}}}}},
        {{"prefab", "Diamond"}, {"name", "Gem"}, {"transform", {{"position", {16.0, 2.7}}}}},
    };
    LoadLevel("Truc3", {}, extra);
    ln::GameObject* player = ln::GameObject::FindWithTag("Player");
    if (!player->GetComponentInChildren<game::Bonus>(true)) player->AddComponent<game::Bonus>();
    UntilTheFadeEnds();
    ln::Audio::ClearRecords();
    Find("Button_Right")->GetComponent<ln::EventTrigger>()->pointerDown.Invoke();
    Seconds(1.0);
    Find("Button_Jump")->GetComponent<ln::EventTrigger>()->pointerDown.Invoke();
    Seconds(0.1);
    Find("Button_Jump")->GetComponent<ln::EventTrigger>()->pointerUp.Invoke();
    Seconds(1.5);
    ASSERT_GT(Ninja().transform().position().x, 16.5f) << "he did not get past the pickups";
    int chimes = 0;
    const auto records = ln::Audio::records();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const ln::AudioRecord& a = records[i];
        if (a.action != "play" && a.action != "playOneShot") continue;
        if (a.clip == "checkpoint_1") ++chimes;
        for (std::size_t j = i + 1; j < records.size(); ++j) {
            const ln::AudioRecord& b = records[j];
            if ((b.action == "play" || b.action == "playOneShot") && b.clip == a.clip && b.time == a.time)
                ADD_FAILURE() << a.clip << " sounds from " << a.source << " and " << b.source << " at once";
        }
    }
    EXPECT_EQ(chimes, 1) << "the checkpoint chimes once";
}

TEST_F(LevelWithNinjaTest, TheUpgradeValuesAreHandedToTheNinja) {
    LoadLevel("Truc3");
    EXPECT_FALSE(Ninja().MaxSkillDash);
    EXPECT_FLOAT_EQ(Ninja().DashCoolDown, 16.0f);
    EXPECT_FLOAT_EQ(Ninja().TransCoolDown, 12.0f);
    EXPECT_FLOAT_EQ(Ninja().timeTrans, 4.0f);
    EXPECT_FLOAT_EQ(Ninja().timeBV, 8.0f);
    for (const char* key : {"DashLevel", "FiLevel", "HPLevel", "TransLevel"}) ln::Prefs::SetInt(key, 7);
    ln::Prefs::SetInt("TimeDashCoolDown", 11);
    LoadLevel("Truc3");
    EXPECT_TRUE(Ninja().MaxSkillDash);
    EXPECT_FLOAT_EQ(Ninja().DashCoolDown, 4.0f);  // the booster's 11 s less the seven dash nodes
    EXPECT_FLOAT_EQ(Ninja().TransCoolDown, 7.0f);
    EXPECT_FLOAT_EQ(Ninja().timeTrans, 7.0f);
    EXPECT_FLOAT_EQ(Ninja().timeBV, 15.0f);
}

TEST_F(LevelWithNinjaTest, RunningThroughTheFinishGateWithTwoScrollsSavesTheRunAndOpensTheBoard) {
    ln::Prefs::SetInt("Truc3Scroll", 1);
    ln::Prefs::SetInt("Coin", 500);
    ln::Prefs::SetString("NextLevel", "Truc3");
    const nlohmann::json extra = {
        {{"prefab", "Scroll"}, {"name", "Scroll1"}, {"transform", {{"position", {14.0, 2.7}}}}},
        {{"prefab", "Scroll"}, {"name", "Scroll2"}, {"transform", {{"position", {16.0, 2.7}}}}},
        {{"prefab", "FinishGate"}, {"name", "Gate"}, {"transform", {{"position", {19.0, 2.0}}}}},
    };
    LoadLevel("Truc3", {{"nextLevel", "Truc4"}}, extra);
    // A ninja prefab without its pickup sensor gets one (the sensor is the level objects' Bonus).
    ln::GameObject* player = ln::GameObject::FindWithTag("Player");
    if (!player->GetComponentInChildren<game::Bonus>(true)) player->AddComponent<game::Bonus>();
    UntilTheFadeEnds();
    ASSERT_LT(Ninja().transform().position().x, 13.0f);  // the run-in of the fade stops short of the scrolls
    Controller().run.coin += 40;  // picked up on the way
    Find("Button_Right")->GetComponent<ln::EventTrigger>()->pointerDown.Invoke();
    // Run until the gate finishes the level.
    int frames = 0;
    for (; frames < 600 && ln::Prefs::GetInt("Truc4") != 1; ++frames) Frames(1);
    ASSERT_EQ(ln::Prefs::GetInt("Truc4"), 1) << "the ninja never reached the gate";
    EXPECT_EQ(Controller().run.newScroll, 2);
    EXPECT_EQ(Controller().kieucong, 0);
    EXPECT_EQ(ln::Prefs::GetInt("Truc3Scroll"), 2);
    EXPECT_EQ(ln::Prefs::GetInt("Coin"), 540);
    EXPECT_EQ(ln::Prefs::GetString("NextLevel"), "Truc4");
    EXPECT_FALSE(ln::Prefs::store().dirty());
    EXPECT_EQ(Events("level_finished_123").size(), 1u);
    // The gate took the controls; the board follows 4 s later.
    EXPECT_FALSE(Shown("PlayCanvas"));
    Seconds(3.9);
    EXPECT_FALSE(Shown("FinishCavas"));
    EXPECT_TRUE(Shown("BlackScene"));
    Seconds(0.2);
    EXPECT_TRUE(Shown("FinishCavas"));
    EXPECT_EQ(Events("level_finished_123").size(), 1u);  // the gate finishes once
}

TEST_F(LevelWithNinjaTest, DyingWithTheLastLifeShowsTheRevivalBoardAndACoinRevivalBringsTheNinjaBack) {
    ln::Prefs::SetInt("Life", 1);
    ln::Prefs::SetInt("Coin", 3200);
    LoadLevel("Truc3");
    UntilTheFadeEnds();
    Ninja().NinjaDies();
    EXPECT_EQ(Controller().run.Life, 0);
    EXPECT_EQ(ln::Prefs::GetInt("Chet"), 1);
    Seconds(1.6);
    EXPECT_FALSE(Shown("HoiSinhCanvas"));
    Seconds(0.2);
    ASSERT_TRUE(Shown("HoiSinhCanvas"));
    EXPECT_EQ(Find("mangchet")->GetComponent<ln::Text>()->text, "You have died 1 times");

    Controller().live3000();
    EXPECT_EQ(ln::Prefs::GetInt("Coin"), 200);
    EXPECT_EQ(Controller().run.Life, 2);
    EXPECT_FALSE(Ninja().isDieing);
    EXPECT_FALSE(Controller().dieing);  // the rebirth came back through ComeBackCP
    EXPECT_NEAR(Ninja().transform().position().x, Ninja().ActiveCheckpoint.x, 1e-3f);
    Seconds(2.0);
    EXPECT_TRUE(Shown("PlayCanvas"));
}

TEST_F(LevelWithNinjaTest, ARevivalVideoWatchedToItsEndBringsTheNinjaBackShielded) {
    ln::Prefs::SetInt("Life", 1);
    LoadLevel("Truc3");
    UntilTheFadeEnds();
    const ln::Vec3 checkpoint = Ninja().ActiveCheckpoint;
    Ninja().NinjaDies();
    Seconds(1.8);
    ASSERT_TRUE(Shown("HoiSinhCanvas"));
    ASSERT_TRUE(ln::RewardedVideo::local()->isLoaded());
    Find("Button_LiveVideo")->GetComponent<ln::Button>()->onClick.Invoke();
    Seconds(2.0);
    EXPECT_TRUE(Ninja().isDieing);  // not before the end of the video
    Seconds(3.5);
    EXPECT_FALSE(Ninja().isDieing);
    EXPECT_FALSE(Controller().dieing);
    EXPECT_EQ(Controller().run.Life, 2);
    EXPECT_FALSE(Shown("HoiSinhCanvas"));
    EXPECT_NEAR(Ninja().transform().position().x, checkpoint.x, 0.05f);
    EXPECT_GT(Ninja().tgbv, ln::Time::time() + 4.0f);  // the rebirth's 5 s shield
    EXPECT_FALSE(Shown("PlayCanvas"));
    Seconds(1.6);
    EXPECT_TRUE(Shown("PlayCanvas"));
    EXPECT_EQ(Events("Ads_Revival_123").size(), 1u);
}

TEST_F(LevelWithNinjaTest, TheShieldButtonWithTooFewDiamondsOffersTheVideoAndPaysAfterIt) {
    ln::Prefs::SetInt("DM", 34);
    LoadLevel("Truc3");
    UntilTheFadeEnds();
    MainEventsLog& m = Controller();
    auto press = [](const char* button) { Find(button)->GetComponent<ln::EventTrigger>()->pointerDown.Invoke(); };
    auto click = [](const char* button) {
        ASSERT_TRUE(Shown(button)) << button;
        Find(button)->GetComponent<ln::Button>()->onClick.Invoke();
    };
    // Refused: nothing charged, the indicator up and the video offer open with the game standing.
    press("Button_Shield");
    EXPECT_EQ(m.run.dM, 34);
    EXPECT_FALSE(m.shieldGauge.running);
    EXPECT_TRUE(Shown("SkillShieldRequire"));
    EXPECT_TRUE(Shown("SkillWatchAdsPopup"));
    EXPECT_EQ(ln::Time::timeScale(), 0.0f);

    // The video, watched to its end in real time, grants 25 and closes the offer.
    click("Button_WatchAdDiamond");
    Seconds(6.0);
    EXPECT_EQ(m.run.dM, 59);
    EXPECT_FALSE(Shown("SkillWatchAdsPopup"));
    EXPECT_EQ(ln::Time::timeScale(), 1.0f);
    for (const char* gate : {"SkillShieldRequire", "SkillKillAllRequire", "SkillCheckRequire"}) EXPECT_FALSE(Shown(gate)) << gate;

    // Now the shield is bought: 35 taken, the ninja shielded for the shield's 8 s and its gauge running.
    press("Button_Shield");
    EXPECT_EQ(m.run.dM, 24);
    EXPECT_TRUE(m.shieldGauge.running);
    EXPECT_FLOAT_EQ(m.shieldGauge.period, 8.0f);
    EXPECT_FALSE(Shown("SkillWatchAdsPopup"));
    EXPECT_FALSE(Shown("SkillShieldRequire"));  // not refreshed while it runs
    EXPECT_TRUE(Shown("SkillKillAllRequire"));  // 24 diamonds pay for neither the kill-all
    EXPECT_TRUE(Shown("SkillCheckRequire"));    // nor the checkpoint
    Seconds(4.0);
    EXPECT_NEAR(Find("ShieldUsingTime")->GetComponent<ln::Image>()->fillAmount, 0.5f, 0.02f);
    Seconds(4.1);
    EXPECT_FALSE(m.shieldGauge.running);
    EXPECT_TRUE(Shown("SkillShieldRequire"));  // refreshed when it ended: 24 is too few again
}

TEST_F(LevelWithNinjaTest, TheBossIntrosHoldTheControls) {
    LoadLevel("BossWolf", {{"lvBoss", true}});
    UntilTheFadeEnds();
    EXPECT_FALSE(Shown("PlayCanvas"));
    Seconds(2.7);
    EXPECT_FALSE(Shown("PlayCanvas"));
    Seconds(0.2);
    EXPECT_TRUE(Shown("PlayCanvas"));  // 2.8 s after the fade

    LoadLevel("BossFly", {{"lvBoss", true}});
    UntilTheFadeEnds();
    EXPECT_FALSE(Shown("PlayCanvas"));
    Seconds(1.1);  // the leap back: facing left, moving left
    EXPECT_FALSE(Ninja().PlayerLooksRight);
    EXPECT_TRUE(Ninja().Btn_Left_bool);
    Seconds(1.0);
    EXPECT_TRUE(Ninja().PlayerLooksRight);
    EXPECT_FALSE(Ninja().Btn_Left_bool);
    EXPECT_FALSE(Shown("PlayCanvas"));
    Seconds(3.3);
    EXPECT_FALSE(Shown("PlayCanvas"));
    Seconds(0.3);
    EXPECT_TRUE(Shown("PlayCanvas"));  // 5.5 s after the fade
}

}  // namespace
