// A level run's start-up on the shipped level frame: the profile keys a fresh install gets, the
// skill values from the upgrade levels, lives by kind of level, the theme rotation, the HUD
// counters and the life colours, and the analytics of starting and quitting a level.
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/core/TweenChangeValue.h"

namespace {

using lntest::GameTest;
using game::MainEventsLog;

// Loads level frames over prepared preferences and checks what the controller makes of them.
// Start-up fills in the profile, then copies it into run values, skill fields, the HUD and the
// audio state, so a stored value has to be set before LoadFrame to count. From there the tests
// call the controller's own methods, as pick-ups and buttons would, and compare the run, the HUD
// and the store, which do not change at the same moment. Scene changes are requested first and
// take effect on the next frame.
class LevelStartTest : public GameTest {};

TEST_F(LevelStartTest, AFreshProfileGetsItsKeysAndTheDefaultSkillValues) {
    LoadFrame("Truc3");
    const MainEventsLog& m = Controller();

    // The keys a first level start creates, with their defaults.
    EXPECT_STREQ(ln::Prefs::store().TypeOf("Truc3Scroll"), "int");
    EXPECT_EQ(ln::Prefs::GetInt("Truc3Scroll"), 0);
    // HasKey is checked beside the value, since a 0 alone would not make plain that the key was
    // written.
    for (const char* key : {"Coin", "DM", "Chet", "DashLevel", "FiLevel", "HPLevel", "TransLevel"}) {
        EXPECT_TRUE(ln::Prefs::HasKey(key)) << key;
        EXPECT_EQ(ln::Prefs::GetInt(key), 0) << key;
    }
    EXPECT_FLOAT_EQ(ln::Prefs::GetFloat("AudioValue"), 1.0f);
    EXPECT_EQ(ln::Prefs::GetInt("MusicOn"), 1);
    EXPECT_EQ(ln::Prefs::GetInt("Life"), 3);
    EXPECT_EQ(ln::Prefs::GetInt("TimeDashCoolDown"), 16);
    // The first theme played and the next one is due.
    EXPECT_EQ(ln::Prefs::GetInt("Theme"), 1);
    // Stops the test on an empty record, because back() on an empty vector is undefined.
    ASSERT_FALSE(Played("AudioSource_themeMusic").empty());
    EXPECT_EQ(Played("AudioSource_themeMusic").back(), "theme_truc");
    EXPECT_TRUE(m.musicOn);
    EXPECT_EQ(Find("MusicText")->GetComponent<ln::Text>()->text, "On");

    // Skill values of a fresh profile.
    EXPECT_EQ(m.run.Life, 3);
    EXPECT_EQ(m.crit, 6);
    EXPECT_FLOAT_EQ(m.timeBV, 8.0f);
    EXPECT_FLOAT_EQ(m.transTime, 4.0f);
    EXPECT_FLOAT_EQ(m.transCoolDown, 12.0f);
    EXPECT_FLOAT_EQ(m.dashCoolDown, 16.0f);

    // The HUD at start.
    EXPECT_EQ(Find("CoinText")->GetComponent<ln::Text>()->text, "0");
    // The scroll count has a space after the x and the life count has none; both are compared as
    // exact text.
    EXPECT_EQ(Find("ScrollText")->GetComponent<ln::Text>()->text, "x 0");
    EXPECT_EQ(Find("Life_bar")->GetComponent<ln::Text>()->text, "x3");
    for (const char* panel : {"PauseCanvas", "SettingCanvas", "NoMoneyCanvas", "NoVideosCanvas", "HoiSinhCanvas",
                              "GameOverCamvas", "FinishCavas", "Trans2CoolDown", "fiGSlideBorder", "fiGSlide1", "fiGSlide2"})
        EXPECT_FALSE(Shown(panel)) << panel;
    EXPECT_TRUE(Shown("PlayCanvas"));
    EXPECT_FLOAT_EQ(Find("AudioSlider")->GetComponent<ln::Slider>()->value(), 1.0f);

    // The start is reported with the versioned name and the level.
    const auto started = Events("level_started_123");
    // Exactly one event per start; the assert also guards the index below.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].params, (ln::AnalyticsParams{{"level_started_123", "Truc3"}}));
}

TEST_F(LevelStartTest, TopUpgradesGiveTheTopSkillValues) {
    // All four upgrades go to 7 before the load, as the skill fields are worked out at start-up.
    // Compared with level 0, crit rises from 6 to 35 and timeBV from 8 to 15 s, while
    // transCoolDown drops from 12 to 7 s.
    for (const char* key : {"DashLevel", "FiLevel", "HPLevel", "TransLevel"}) ln::Prefs::SetInt(key, 7);
    ln::Prefs::SetInt("TimeDashCoolDown", 11);
    LoadFrame("Truc3");
    const MainEventsLog& m = Controller();
    EXPECT_EQ(m.crit, 35);
    EXPECT_FLOAT_EQ(m.timeBV, 15.0f);
    EXPECT_FLOAT_EQ(m.transTime, 7.0f);
    EXPECT_FLOAT_EQ(m.transCoolDown, 7.0f);
    // 11 - 7 = 4; on a fresh profile the same sum is 16 - 0 = 16.
    EXPECT_FLOAT_EQ(m.dashCoolDown, 4.0f);  // the booster's 11 s less the seven dash nodes
}

TEST_F(LevelStartTest, LivesDependOnTheKindOfLevel) {
    struct Case {
        const char* level;
        bool boss;
        int lives;
    };
    // The stored 8 differs from both 10 and 3, so each result shows which rule applied: Truc3
    // keeps the stored lives, Truc1 and Truc2 start with 10, and the boss level starts with 3.
    for (const Case c : {Case{"Truc3", false, 8}, Case{"Truc1", false, 10}, Case{"Truc2", false, 10}, Case{"BossWolf", true, 3}}) {
        // Set again on each pass, so no case depends on what the previous level left in the store.
        ln::Prefs::SetInt("Life", 8);
        LoadFrame(c.level, {{"lvBoss", c.boss}});
        EXPECT_EQ(Controller().run.Life, c.lives) << c.level;
        EXPECT_EQ(Find("Life_bar")->GetComponent<ln::Text>()->text, "x" + std::to_string(c.lives)) << c.level;
    }
}

TEST_F(LevelStartTest, ThemesTakeTurnsFromOneRunToTheNext) {
    std::vector<std::string> themes;
    for (int run = 0; run < 5; ++run) {
        // Cleared before each load so that back() can only name the theme this run started.
        ln::Audio::ClearRecords();
        LoadFrame("Truc3");
        themes.push_back(Played("AudioSource_themeMusic").back());
    }
    // Theme holds the index of the next run's music. Starting from none it goes 0, 1, 2, 3 and
    // wraps to 0, so the fifth run repeats the first.
    EXPECT_EQ(themes, (std::vector<std::string>{"theme_truc", "theme_rung", "theme_nui", "theme_hell", "theme_truc"}));

    // A stored value out of range counts as the first theme.
    ln::Prefs::SetInt("Theme", 9);
    ln::Audio::ClearRecords();
    LoadFrame("Truc3");
    EXPECT_EQ(Played("AudioSource_themeMusic").back(), "theme_truc");
    // The bad index is replaced as well: 9 plays theme 0 and stores 1, so the rotation goes on
    // normally.
    EXPECT_EQ(ln::Prefs::GetInt("Theme"), 1);
}

TEST_F(LevelStartTest, MusicOffIsKeptAndTheStoredVolumeApplies) {
    // An existing 0 has to survive start-up, which writes 1 only when the profile has no such key.
    ln::Prefs::SetInt("MusicOn", 0);
    ln::Prefs::SetFloat("AudioValue", 0.25f);
    LoadFrame("Truc3");
    EXPECT_FALSE(Controller().musicOn);
    EXPECT_EQ(Find("MusicText")->GetComponent<ln::Text>()->text, "Off");
    EXPECT_FALSE(Find("AudioSource_themeMusic")->GetComponent<ln::AudioSource>()->isPlaying());
    EXPECT_FLOAT_EQ(ln::AudioListener::volume(), 0.25f);
    EXPECT_FLOAT_EQ(Find("AudioSlider")->GetComponent<ln::Slider>()->value(), 0.25f);
}

TEST_F(LevelStartTest, TheLifeCounterIsTintedByLivesLeft) {
    LoadFrame("Truc3");
    MainEventsLog& m = Controller();
    ln::Image* frame = Find("LifePanel")->GetComponent<ln::Image>();
    struct Case {
        int life;
        ln::Color color;
    };
    // Channels are divided by 256, not 255, so 43 becomes about 0.168; the expected colours need
    // the same divisor as the game's.
    const ln::Color green{43 / 256.f, 104 / 256.f, 45 / 256.f, 1}, amber{171 / 256.f, 116 / 256.f, 37 / 256.f, 1},
        red{194 / 256.f, 29 / 256.f, 13 / 256.f, 1};
    // Covers both sides of each step: green from 3 lives up, amber at 2, red at 1 and still red at
    // 0.
    for (const Case c : {Case{5, green}, Case{3, green}, Case{2, amber}, Case{1, red}, Case{0, red}}) {
        m.run.Life = c.life;
        // Changing run.Life alone leaves the HUD as it was; this call refreshes the text and tint
        // and starts the pulse.
        m.SetLifeTxt();
        EXPECT_EQ(frame->color, c.color) << c.life;
        EXPECT_EQ(Find("Life_bar")->GetComponent<ln::Text>()->text, "x" + std::to_string(c.life));
    }
    // The pulse: up to 1.6, then back to 1.
    Seconds(0.2);
    // The loop runs no frames, so the pulse is timed from its last call: near the peak at 0.2 s,
    // hence the tolerance, and exactly 1 again by 0.7 s.
    EXPECT_NEAR(Find("Life_bar")->transform().localScale().x, 1.6f, 0.05f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Find("Life_bar")->transform().localScale().x, 1.0f);
    // A health pick-up has no upper limit.
    m.run.Life = 3;
    // Each call adds one life: 3 + 4 = 7, past the 3 a fresh profile starts with.
    for (int i = 0; i < 4; ++i) m.AnMau();
    EXPECT_EQ(m.run.Life, 7);
}

TEST_F(LevelStartTest, PickUpsCountUpOnTheHud) {
    ln::Prefs::SetInt("Coin", 100);
    LoadFrame("Truc3");
    MainEventsLog& m = Controller();
    ln::Transform& at = Find("Ninja")->transform();
    // Two bags in quick succession: the first count is cut short, the text reaches the sum.
    m.AnTien(0, &at);
    // Amounts are checked as ranges: kind 0 gives 5 to 29 coins and kind 1 gives 30 to 49. The 100
    // taken off is the stored wallet the run began with.
    const int afterSmall = m.run.coin;
    EXPECT_GE(afterSmall - 100, 5);
    EXPECT_LT(afterSmall - 100, 30);
    // Two frames leave the first count still running when the second bag arrives.
    Frames(2);
    m.AnTien(1, &at);
    EXPECT_GE(m.run.coin - afterSmall, 30);
    EXPECT_LT(m.run.coin - afterSmall, 50);
    Seconds(2.0);
    // By now the shown value has caught up with the run. The total is at most 100 + 29 + 49 = 178,
    // so the text is plain digits.
    EXPECT_EQ(Find("CoinText")->GetComponent<game::TweenChangeValue>()->value(), m.run.coin);
    EXPECT_EQ(Find("CoinText")->GetComponent<ln::Text>()->text, std::to_string(m.run.coin));
    // The store is written only at the points that save the wallet.
    EXPECT_EQ(ln::Prefs::GetInt("Coin"), 100);

    m.AnDM(&at);
    // The fresh profile holds no DM, so the run's total is this one pick-up, 2 to 4.
    EXPECT_GE(m.run.dM, 2);
    EXPECT_LE(m.run.dM, 4);
    m.AnScroll();
    m.AnScroll();
    EXPECT_EQ(m.run.newScroll, 2);
    EXPECT_EQ(Find("ScrollText")->GetComponent<ln::Text>()->text, "x 2");
}

TEST_F(LevelStartTest, SplitStringAndNumberTakesTheNameAndTheFirstNumber) {
    // The whole run of digits is taken, 12 and not 1. The function is static, so no level has to
    // be loaded.
    EXPECT_EQ(MainEventsLog::SplitStringAndNumber("Rung12"), (std::pair<std::string, int>{"Rung", 12}));
    EXPECT_EQ(MainEventsLog::SplitStringAndNumber("Truc1"), (std::pair<std::string, int>{"Truc", 1}));
    EXPECT_EQ(MainEventsLog::SplitStringAndNumber("Hell15"), (std::pair<std::string, int>{"Hell", 15}));
    EXPECT_EQ(MainEventsLog::SplitStringAndNumber("Boss1"), (std::pair<std::string, int>{"Boss", 1}));
}

TEST_F(LevelStartTest, QuittingTheGameInALevelIsReportedButLeavingTheLevelIsNot) {
    LoadFrame("Truc3");
    LoadFrame("Truc4");  // a scene swap
    // Checked before the shutdown, while the swap from Truc3 is the only exit so far.
    EXPECT_TRUE(Events("PlayerQuit_123").empty());
    ln::Log::Capture log;
    // The base class is named explicitly to end the engine in mid-test; its recorded events can
    // still be read afterwards.
    lntest::EngineTest::TearDown();  // the application ends with Truc4 open
    const auto quit = Events("PlayerQuit_123");
    ASSERT_EQ(quit.size(), 1u);
    EXPECT_EQ(quit[0].params, (ln::AnalyticsParams{{"PlayerQuit_123", "Truc4"}}));
    EXPECT_TRUE(log.Contains(": Truc4"));
    // Starts the engine again, because the fixture's own TearDown still runs after the test body
    // and needs one to shut down.
    lntest::EngineTest::SetUp();
}

TEST_F(LevelStartTest, PauseSettingsAndResume) {
    LoadFrame("Truc3");
    MainEventsLog& m = Controller();
    m.Pause();
    EXPECT_EQ(ln::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Shown("PauseCanvas"));
    EXPECT_FALSE(Shown("PlayCanvas"));
    m.Setting();
    EXPECT_TRUE(Shown("SettingCanvas"));
    EXPECT_FALSE(Shown("PauseCanvas"));
    // The volume follows the slider at once and is stored on resume.
    Find("AudioSlider")->GetComponent<ln::Slider>()->SetValue(0.4f);
    EXPECT_FLOAT_EQ(ln::AudioListener::volume(), 0.4f);
    // The store still holds the 1.0 from start-up; only Resume writes the slider's 0.4.
    EXPECT_FLOAT_EQ(ln::Prefs::GetFloat("AudioValue"), 1.0f);
    m.Resume();
    EXPECT_EQ(ln::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Shown("SettingCanvas"));
    EXPECT_TRUE(Shown("PlayCanvas"));
    EXPECT_FLOAT_EQ(ln::Prefs::GetFloat("AudioValue"), 0.4f);
    // One click each for Pause, Setting and Resume. Moving the slider makes no sound, and the
    // music switch is tried only after this count.
    EXPECT_EQ(Played("AudioSource_Click").size(), 3u);

    m.MusicOnOff();
    // Unlike the volume, the music switch is stored at once, without waiting for Resume.
    EXPECT_EQ(ln::Prefs::GetInt("MusicOn"), 0);
    EXPECT_FALSE(Find("AudioSource_themeMusic")->GetComponent<ln::AudioSource>()->isPlaying());
    m.MusicOnOff();
    EXPECT_EQ(ln::Prefs::GetInt("MusicOn"), 1);
    EXPECT_TRUE(Find("AudioSource_themeMusic")->GetComponent<ln::AudioSource>()->isPlaying());
}

TEST_F(LevelStartTest, LeavingSetsTimeBackAndLoads) {
    LoadFrame("Truc4");
    struct Case {
        void (MainEventsLog::*leave)();
        const char* scene;
    };
    ln::SceneManager::Register("Lobby", [](ln::Scene&, std::string&) { return true; });
    for (const Case c : {Case{&MainEventsLog::Restart, "Truc4"}, Case{&MainEventsLog::BackToMain, "Lobby"},
                         Case{&MainEventsLog::BackToMainNoAds, "Lobby"}, Case{&MainEventsLog::RestartNoAd2, "Truc4"}}) {
        // Each pass needs Truc4 open again, since the previous one may have ended in the Lobby.
        Load("Truc4");
        Controller().Pause();
        (Controller().*c.leave)();
        // Time scale and loading panel are checked before any frame runs, because the requested
        // scene replaces this one on the next frame. For the two restarts the scene name is Truc4
        // before and after, so these checks carry the proof.
        EXPECT_EQ(ln::Time::timeScale(), 1.0f);
        EXPECT_TRUE(Shown("LoadingPanel"));
        Frames(1);
        EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), c.scene);
    }
}

TEST_F(LevelStartTest, HomeFromThePausePanelOpensTheLobbyOfThisBuild) {
    LoadFrame("Truc4");
    // Capturing starts before the exit so that whatever the scene load logs is caught. This test
    // registers no stub loader for Lobby itself.
    ln::Log::Capture log;
    Controller().Pause();
    Controller().BackToMain();
    Frames(1);
    EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), "Lobby");
    EXPECT_EQ(ln::Time::timeScale(), 1.0f);
    EXPECT_FALSE(log.Contains("in this build"));
}

}  // namespace
