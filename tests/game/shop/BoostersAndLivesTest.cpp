// The boosters bought in the shop reaching the next level run, and the lobby's regenerating life
// counter on a set calendar clock: the first start, a life lost and its five-minute refill
// counting down, the catch-up after an absence, the cap with extra slots, the unlimited period,
// a clock put back, and the timer's words.
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/shop/LivesManager.h"
#include "game/shop/ShopFixture.h"

namespace {

using game::LivesManager;

constexpr double kT = 1.75e9;  // a calendar time: seconds since 1970

class BoostersTest : public lntest::ShopTest {};

TEST_F(BoostersTest, TheBoostersGiveTheNextRunItsLivesAndTheShorterDash) {
    Lobby(0, 900);
    OpenShop();
    Tap("Tab_Boosters");
    Tap("Booster_EightLife");
    Tap("Button_ShopPopupYes");
    Tap("Booster_DashCoolDown");
    Tap("Button_ShopPopupYes");
    Tap("Button_CloseShop");
    EXPECT_EQ(ln::Prefs::GetInt("DM"), 0);

    LoadFrame("BoostedRun", {}, 5.0f, "Ninja");
    EXPECT_EQ(Controller().run.Life, 8);
    EXPECT_FLOAT_EQ(Controller().dashCoolDown, 11.0f);
    // Dash nodes bought later take their seconds off the boosted cool-down.
    ln::Prefs::SetInt("DashLevel", 2);
    LoadFrame("BoostedRun2", {}, 5.0f, "Ninja");
    EXPECT_FLOAT_EQ(Controller().dashCoolDown, 9.0f);
}

class LivesTest : public lntest::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        ln::Clock::Set(kT);
    }
    void TearDown() override {
        ln::Clock::UseSystem();
        ShopTest::TearDown();
    }
    // The calendar and the game's clock move together, a frame at a time.
    void Live(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            ln::Clock::Advance(1.0 / 60.0);
            Frames(1);
        }
    }
    static LivesManager& Lives() { return Component<LivesManager>("LivesPanel"); }
    static std::string Count() { return Words("TEXT_CURRENT_LIVES"); }
    static std::string Timer() { return Words("TEXT_TIMER"); }
    static bool Checking() { return Lives().IsInvoking("checkRegenerationTime"); }
    // The timer's "m:ss" as seconds (-1 for anything else).
    static double TimerSeconds() {
        const std::string t = Timer();
        const auto colon = t.find(':');
        if (colon == std::string::npos) return -1;
        return std::stoi(t.substr(0, colon)) * 60.0 + std::stoi(t.substr(colon + 1));
    }
    // A counter left by an earlier launch.
    static void Stored(int lives, double due, int extra = 0) {
        ln::Prefs::SetInt("lm_first_time", 1);
        ln::Prefs::SetInt("lm_current_lives", lives);
        ln::Prefs::SetString("lm_reset_timestamp", LivesManager::FormatTimestamp(due));
        ln::Prefs::SetString("lm_unlimited_timestamp", "0");
        ln::Prefs::SetInt("lm_extra_slots", extra);
    }
};

TEST_F(LivesTest, AFreshCounterIsFullAndIdle) {
    Lobby(0, 0);
    EXPECT_EQ(ln::Prefs::GetInt("lm_first_time"), 1);
    EXPECT_EQ(ln::Prefs::GetInt("lm_current_lives"), 5);
    EXPECT_EQ(ln::Prefs::GetString("lm_reset_timestamp"), "0");
    EXPECT_EQ(ln::Prefs::GetString("lm_unlimited_timestamp"), "0");
    EXPECT_EQ(ln::Prefs::GetInt("lm_extra_slots"), 0);
    EXPECT_EQ(Count(), "5");
    EXPECT_EQ(Timer(), "Full");
    EXPECT_FALSE(Checking());
    EXPECT_TRUE(Lives().canPlay());
    EXPECT_FALSE(Lives().canRefillLives());
}

TEST_F(LivesTest, ALostLifeComesBackAfterFiveMinutesCountingDownEachSecond) {
    Lobby(0, 0);
    Lives().looseOneLife();
    EXPECT_EQ(Count(), "4");
    EXPECT_EQ(Timer(), "5:00");
    EXPECT_EQ(ln::Prefs::GetInt("lm_current_lives"), 4);
    EXPECT_DOUBLE_EQ(LivesManager::ParseTimestamp(ln::Prefs::GetString("lm_reset_timestamp")), kT + 300);
    EXPECT_FALSE(ln::Prefs::store().dirty());
    EXPECT_TRUE(Checking());
    Live(1.05);  // the check runs once a second of game time
    EXPECT_EQ(Timer(), "4:59");
    Live(54.0);
    EXPECT_NEAR(TimerSeconds(), 245.0, 1.5);
    // A second life lost on the way keeps the running timer; the full refill waits for both.
    Lives().looseOneLife();
    EXPECT_EQ(Count(), "3");
    EXPECT_NEAR(Lives().getFullRefillSecondsLeft(), 244.95 + 300.0, 0.1);
    Live(244.95 + 1.2);  // just past the time the first was due
    EXPECT_EQ(Count(), "4");
    EXPECT_NEAR(TimerSeconds(), 300.0 - 1.2, 1.5);
    Live(300.0 + 1.2);
    EXPECT_EQ(Count(), "5");
    EXPECT_EQ(Timer(), "Full");
    EXPECT_FALSE(Checking());
    EXPECT_EQ(ln::Prefs::GetString("lm_reset_timestamp"), "0");
}

TEST_F(LivesTest, AnAbsenceRefillsSeveralLivesAtOnceUpToTheTop) {
    struct Case {
        int lives;
        double away;        // seconds past the stored next-life time
        int livesAfter;
        const char* timer;  // what the timer shows then
    };
    const Case cases[] = {
        {2, 1000, 5, "Full"},  // 1000 / 300 + 1 = 4 lives due, three fit
        {1, 400, 3, "3:20"},   // 400 / 300 + 1 = 2 lives, the next 200 s on
        {0, 0, 1, "5:00"},     // exactly due: one life, the next in five minutes
        {4, 86400, 5, "Full"},  // a day away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lives) + " lives, " + std::to_string(c.away) + " s away");
        ln::Prefs::DeleteAll();
        ln::Clock::Set(kT + c.away);
        Stored(c.lives, kT);
        Lobby(0, 0);
        EXPECT_EQ(Count(), std::to_string(c.livesAfter));
        EXPECT_EQ(Timer(), c.timer);
        EXPECT_EQ(ln::Prefs::GetInt("lm_current_lives"), c.livesAfter);
        EXPECT_EQ(Checking(), c.livesAfter < 5);
    }
}

TEST_F(LivesTest, ExtraSlotsRaiseTheTopToSevenAndNoFurther) {
    Lobby(0, 0);
    Lives().looseOneLife();
    ASSERT_TRUE(Lives().canGetExtraLifeSlot());
    Lives().getExtraLifeSlot();
    Lives().getExtraLifeSlot();
    EXPECT_EQ(Lives().getMaxNumberOfLives(), 7);
    EXPECT_EQ(Count(), "7");
    EXPECT_EQ(Timer(), "Full");
    EXPECT_FALSE(Lives().canGetExtraLifeSlot());
    Lives().getExtraLifeSlot();
    EXPECT_EQ(Lives().extraLives, 2);
    EXPECT_EQ(ln::Prefs::GetInt("lm_extra_slots"), 2);
    Lives().refillOneLife();
    EXPECT_EQ(Lives().currentLives, 7);
}

TEST_F(LivesTest, AnUnlimitedPeriodShowsInfinityAndItsOwnCountdown) {
    Lobby(0, 0);
    Lives().looseOneLife();
    Lives().looseOneLife();
    ASSERT_TRUE(Lives().canGetUnlimitedLives());
    Lives().getUnlimitedLives();
    EXPECT_EQ(Lives().currentLives, 5);
    EXPECT_EQ(Count(), "\u221e");
    EXPECT_EQ(Timer(), "0:15");
    EXPECT_TRUE(Lives().isUnlimitedLives());
    EXPECT_FALSE(Lives().canLooseLife());
    EXPECT_FALSE(Lives().canGetUnlimitedLives());
    Live(5.05);
    EXPECT_NEAR(TimerSeconds(), 10.0, 1.0);
    Live(11.2);
    EXPECT_EQ(Count(), "5");
    EXPECT_EQ(Timer(), "Full");
    EXPECT_EQ(ln::Prefs::GetString("lm_unlimited_timestamp"), "0");
    EXPECT_FALSE(Lives().IsInvoking("checkUnlimitedTime"));
    // With no lives and no period, there is nothing to play with.
    for (int i = 0; i < 5; ++i) Lives().looseOneLife();
    EXPECT_FALSE(Lives().canPlay());
    EXPECT_FALSE(Lives().canLooseLife());
    Lives().looseOneLife();
    EXPECT_EQ(Lives().currentLives, 0);
}

TEST_F(LivesTest, AClockPutBackMakesTheNextLiveWaitForTheTimeItWasDue) {
    Lobby(0, 0);
    Lives().looseOneLife();  // due at kT + 300
    ln::Clock::Set(kT - 3600);
    Live(1.05);
    EXPECT_EQ(Count(), "4");
    EXPECT_EQ(Timer(), "2 hrs");  // 3,900 s to go by this clock
    Live(10.0);
    EXPECT_EQ(Count(), "4");
    EXPECT_TRUE(Checking());
    // The clock comes back to the time the life was due: it arrives, and no more than it.
    ln::Clock::Set(kT + 298);
    Live(1.2);
    EXPECT_EQ(Count(), "4");
    Live(2.2);
    EXPECT_EQ(Count(), "5");
    EXPECT_EQ(Timer(), "Full");
}

TEST_F(LivesTest, TheTimerReadsMinutesAndSecondsBelowAnHourAndRoundedUpHoursAbove) {
    const std::pair<double, const char*> cases[] = {
        {0, "0:00"},        {245, "4:05"},     {299.6, "5:00"},  // never "4:60"
        {59.5, "1:00"},     {60.5, "1:00"},    {61.5, "1:02"},   // halves to even
        {3599.4, "59:59"},  {3600, "1 hrs"},   {3601, "2 hrs"},  {7200, "2 hrs"},
        {-3, "0:00"},  // a time already past reads zero
    };
    for (const auto& [seconds, words] : cases) EXPECT_EQ(LivesManager::secondsToTimeFormatter(seconds), words) << seconds;
}

TEST_F(LivesTest, StoredTimesReadBackExactlyAndADamagedOneReadsAsZero) {
    for (double t : {0.0, kT, kT + 0.125, 1234567890.987654})
        EXPECT_DOUBLE_EQ(LivesManager::ParseTimestamp(LivesManager::FormatTimestamp(t)), t);
    EXPECT_EQ(LivesManager::FormatTimestamp(1750000000.5), "1750000000.5");
    ln::Log::Capture log;
    for (const char* bad : {"", "soon", "17e", "12,5", "1e999"}) EXPECT_EQ(LivesManager::ParseTimestamp(bad), 0.0) << bad;
    EXPECT_TRUE(log.Contains("LivesManager: stored time 'soon' is not a number; read as 0"));
    // A damaged next-life time counts as long past: the counter fills up instead of stalling.
    Stored(2, 0.0);
    ln::Prefs::SetString("lm_reset_timestamp", "soon");
    Lobby(0, 0);
    EXPECT_EQ(Count(), "5");
    EXPECT_FALSE(Checking());
}

TEST_F(LivesTest, ResetWipesTheProfileAndStartsTheCounterAfresh) {
    Lobby(1234, 56);
    Lives().looseOneLife();
    Lives().reset();
    EXPECT_FALSE(ln::Prefs::HasKey("Coin"));
    EXPECT_EQ(ln::Prefs::GetInt("lm_first_time"), 1);
    EXPECT_EQ(Count(), "5");
    EXPECT_EQ(Timer(), "Full");
    EXPECT_FALSE(Checking());
}

}  // namespace
