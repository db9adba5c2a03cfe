// Deaths and revival as the level run sees them: the life counter, the death sound by cause, the
// bookkeeping saved at every death, the revival board after the last life (the ninja's 1 s delay
// is driven here by calling HetMang), the coin and video revivals and game over.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/core/TweenChangeValue.h"

namespace {

using game::MainEventsLog;

class DeathTest : public lntest::GameTest {};

TEST_F(DeathTest, DyingWithTheLastLifeOpensTheRevivalBoardOneAndSevenTenthsSecondsLater) {
    ln::Prefs::SetInt("Life", 1);
    ln::Prefs::SetInt("Chet", 4);
    LoadFrame("Truc3");
    MainEventsLog& m = Controller();
    m.run.coin = 250;
    m.run.dM = 9;
    m.DashCoolDownFill(10);
    m.ShieldUsingFill(10);
    m.PlayerDied("Xien");

    EXPECT_EQ(m.run.Life, 0);
    EXPECT_EQ(Find("Life_bar")->GetComponent<ln::Text>()->text, "x0");
    EXPECT_EQ(Find("LifePanel")->GetComponent<ln::Image>()->color, MainEventsLog::ConvertColor(194, 29, 13));
    EXPECT_TRUE(m.dieing);
    // What was collected is in the store, and the death is counted.
    EXPECT_EQ(ln::Prefs::GetInt("Coin"), 250);
    EXPECT_EQ(ln::Prefs::GetInt("DM"), 9);
    EXPECT_EQ(ln::Prefs::GetInt("Chet"), 5);
    EXPECT_FALSE(ln::Prefs::store().dirty());
    // The cool-down gauges are emptied; the shield runs on.
    EXPECT_FALSE(m.dashGauge.running);
    EXPECT_FLOAT_EQ(Find("DashCoolDown")->GetComponent<ln::Image>()->fillAmount, 0.0f);
    EXPECT_TRUE(m.shieldGauge.running);
    ASSERT_EQ(Played("AudioSource_Death").size(), 1u);
    ASSERT_EQ(Events("PlayerDied_123").size(), 1u);
    EXPECT_EQ(Events("PlayerDied_123")[0].params, (ln::AnalyticsParams{{"PlayerDied_123", "Truc3"}}));

    // The ninja calls HetMang a second after the death; the board follows 0.7 s after that.
    Seconds(1.0);
    m.HetMang();
    EXPECT_EQ(Played("AudioSource_Event"), (std::vector<std::string>{"out_of_lives_1"}));
    ASSERT_EQ(Events("GameOver_123").size(), 1u);
    Seconds(0.65);
    EXPECT_FALSE(Shown("HoiSinhCanvas"));
    Seconds(0.1);
    ASSERT_TRUE(Shown("HoiSinhCanvas"));
    EXPECT_FALSE(Shown("GameOverCamvas"));
    EXPECT_EQ(Find("mangchet")->GetComponent<ln::Text>()->text, "You have died 5 times");

    // Another death message at 0 lives keeps 0 and leaves the counter as it was.
    Find("Life_bar")->GetComponent<ln::Text>()->text = "unchanged";
    m.PlayerDied("");
    EXPECT_EQ(m.run.Life, 0);
    EXPECT_EQ(Find("Life_bar")->GetComponent<ln::Text>()->text, "unchanged");
}

TEST_F(DeathTest, WithoutARevivalOfferTheGameOverBoardOpensAfterASecond) {
    ln::Prefs::SetInt("Life", 1);
    LoadFrame("Truc3", {{"hoisinhchua", true}});
    MainEventsLog& m = Controller();
    m.PlayerDied("");
    m.HetMang();
    EXPECT_EQ(Played("AudioSource_Event"), (std::vector<std::string>{"game_over_1"}));
    Seconds(0.95);
    EXPECT_FALSE(Shown("GameOverCamvas"));
    Seconds(0.1);
    EXPECT_TRUE(Shown("GameOverCamvas"));
    EXPECT_FALSE(Shown("HoiSinhCanvas"));
}

TEST_F(DeathTest, TheDeathSoundTellsHowTheNinjaDied) {
    LoadFrame("Truc3");
    MainEventsLog& m = Controller();
    m.run.Life = 20;
    struct Case {
        const char* cause;
        std::vector<std::string> clips;
    };
    const std::vector<Case> cases = {
        {"KillZone", {"death_fall_1", "voice_fall_1"}},
        {"Doc", {"death_poison_1", "voice_poison_1"}},
        {"Chay", {"death_burn_1", "voice_burn_1"}},
        {"Ban", {"voice_death_1", "voice_death_2", "voice_death_3", "voice_death_4", "death_slash_1", "death_impale_1",
                 "death_electrocute_1", "voice_zap_1"}},
        {"", {"voice_death_1", "voice_death_2", "voice_death_3", "voice_death_4", "death_slash_1", "death_impale_1",
              "death_electrocute_1", "voice_zap_1"}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < 4; ++i) {
            ln::Audio::ClearRecords();
            m.PlayerDied(c.cause);
            ASSERT_EQ(Played("AudioSource_Death").size(), 1u) << c.cause;
            const std::string clip = Played("AudioSource_Death")[0];
            EXPECT_NE(std::find(c.clips.begin(), c.clips.end(), clip), c.clips.end()) << c.cause << ": " << clip;
        }
}

TEST_F(DeathTest, ReturningToTheCheckpointSavesTheWalletAndEndsTheDeath) {
    LoadFrame("Truc3");
    MainEventsLog& m = Controller();
    m.PlayerDied("");
    m.run.coin = 42;
    m.ComeBackCP();
    EXPECT_FALSE(m.dieing);
    EXPECT_EQ(ln::Prefs::GetInt("Coin"), 42);
    EXPECT_EQ(Played("AudioSource_Checkpoint").size(), 1u);
}

TEST_F(DeathTest, ACoinRevivalTakesExactlyThreeThousandCoins) {
    for (int coins : {3000, 2999}) {
        ln::Prefs::DeleteAll();
        ln::Prefs::SetInt("Life", 1);
        ln::Prefs::SetInt("Coin", coins);
        LoadFrame("Truc3");
        MainEventsLog& m = Controller();
        m.PlayerDied("");
        m.HetMang();
        Seconds(0.8);
        ASSERT_TRUE(Shown("HoiSinhCanvas"));
        m.live3000();
        if (coins == 3000) {
            EXPECT_EQ(m.run.coin, 0);
            EXPECT_EQ(ln::Prefs::GetInt("Coin"), 0);
            EXPECT_EQ(Find("CoinText")->GetComponent<ln::Text>()->text, "0");  // at once, no count-down
            EXPECT_EQ(m.run.Life, 2);
            EXPECT_EQ(Find("Life_bar")->GetComponent<ln::Text>()->text, "x2");
            EXPECT_FALSE(Shown("HoiSinhCanvas"));
            EXPECT_FALSE(Shown("NoMoneyCanvas"));
        } else {
            EXPECT_EQ(m.run.coin, 2999);
            EXPECT_EQ(m.run.Life, 0);
            EXPECT_TRUE(Shown("NoMoneyCanvas"));
            EXPECT_TRUE(Shown("HoiSinhCanvas"));
            m.BackToRebornBoard();
            EXPECT_FALSE(Shown("NoMoneyCanvas"));
            EXPECT_TRUE(Shown("HoiSinhCanvas"));  // the revival board is still open
        }
    }
}

TEST_F(DeathTest, AWatchedRevivalVideoRevivesAndDecliningEndsTheRun) {
    ln::Prefs::SetInt("Life", 1);
    LoadFrame("Truc3");
    MainEventsLog& m = Controller();
    m.PlayerDied("");
    m.HetMang();
    Seconds(0.8);
    m.liveVideo();  // no ad glue in this scene: nothing else happens
    EXPECT_TRUE(m.xemadchua);
    EXPECT_TRUE(Shown("HoiSinhCanvas"));
    m.XemXongVideoHoiSinh();
    EXPECT_EQ(m.run.Life, 2);
    EXPECT_FALSE(Shown("HoiSinhCanvas"));
    ASSERT_EQ(Events("Ads_Revival_123").size(), 1u);
    EXPECT_EQ(Events("Ads_Revival_123")[0].params, (ln::AnalyticsParams{{"Ads_Revival_123", "Truc3"}}));

    // Out of lives again, and declined.
    m.PlayerDied("");
    m.PlayerDied("");
    m.HetMang();
    Seconds(0.8);
    m.nothanks();
    EXPECT_TRUE(Shown("GameOverCamvas"));
    EXPECT_FALSE(Shown("HoiSinhCanvas"));
}

}  // namespace
