// The level frame with the ninja prefab: the fade-in and the hand-over of control, the HUD's
// controls reaching the ninja, the top dash upgrade, a death with the last life through the
// ninja's own delays, a revival back at the checkpoint, and the boss intros.
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/core/CameraFollowTarget.h"
#include "game/player/NinjaMovementScript.h"

namespace {

using game::MainEventsLog;
using game::NinjaMovementScript;

class LevelWithNinjaTest : public lntest::GameTest {
protected:
    void LoadLevel(const std::string& name, const nlohmann::json& fields = nlohmann::json::object()) {
        LoadFrame(name, fields, 5.0f, "Ninja");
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
    EXPECT_TRUE(Controller().isDashFill);
    EXPECT_FLOAT_EQ(Controller().dtime, 16.0f);
}

TEST_F(LevelWithNinjaTest, TheTopDashUpgradeIsHandedToTheNinja) {
    LoadLevel("Truc3");
    EXPECT_FALSE(Ninja().MaxSkillDash);
    ln::Prefs::SetInt("DashLevel", 7);
    LoadLevel("Truc3");
    EXPECT_TRUE(Ninja().MaxSkillDash);
}

TEST_F(LevelWithNinjaTest, DyingWithTheLastLifeShowsTheRevivalBoardAndACoinRevivalBringsTheNinjaBack) {
    ln::Prefs::SetInt("Life", 1);
    ln::Prefs::SetInt("Coin", 3200);
    LoadLevel("Truc3");
    UntilTheFadeEnds();
    Ninja().NinjaDies();
    EXPECT_EQ(Controller().Life, 0);
    EXPECT_EQ(ln::Prefs::GetInt("Chet"), 1);
    Seconds(1.6);
    EXPECT_FALSE(Shown("HoiSinhCanvas"));
    Seconds(0.2);
    ASSERT_TRUE(Shown("HoiSinhCanvas"));
    EXPECT_EQ(Find("mangchet")->GetComponent<ln::Text>()->text, "You have died 1 times");

    Controller().live3000();
    EXPECT_EQ(ln::Prefs::GetInt("Coin"), 200);
    EXPECT_EQ(Controller().Life, 2);
    EXPECT_FALSE(Ninja().isDieing);
    EXPECT_FALSE(Controller().dieing);  // the rebirth came back through ComeBackCP
    EXPECT_NEAR(Ninja().transform().position().x, Ninja().ActiveCheckpoint.x, 1e-3f);
    Seconds(2.0);
    EXPECT_TRUE(Shown("PlayCanvas"));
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
