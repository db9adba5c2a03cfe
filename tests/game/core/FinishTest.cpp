// Finishing a level: what is saved at once, the "NextLevel" marker's forward-only rule, and the
// fade and the finish board after the finish kind's delay.
#include "engine/anim/Animator.h"
#include "game/GameTest.h"

namespace {

using game::MainEventsLog;

// Drives a finish on a loaded level frame and reads the effects back from the preferences, the
// analytics records and the scene. Stored values are set before LoadFrame, because the run starts
// from them. Finish saves within the call, while the fade and the board wait for game time that
// Seconds advances. SaveResuil is also called alone to check the saving rules without any wait.
class FinishTest : public lntest::GameTest {};

TEST_F(FinishTest, FinishingSavesAtOnceAndShowsTheBoardFourSecondsLater) {
    ln::Prefs::SetInt("Truc3Scroll", 1);
    ln::Prefs::SetInt("Coin", 500);
    LoadFrame("Truc3", {{"nextLevel", "Truc4"}});
    MainEventsLog& m = Controller();
    m.AnScroll();
    m.AnScroll();
    m.run.coin += 120;
    m.run.dM += 7;
    m.Finish(0);
    EXPECT_EQ(ln::Prefs::GetInt("Truc4"), 1);
    // The scroll record takes the larger count, 2 over the stored 1, and does not add them to 3.
    // The wallet is a sum: 500 loaded plus 120 earned is 620.
    EXPECT_EQ(ln::Prefs::GetInt("Truc3Scroll"), 2);
    EXPECT_EQ(ln::Prefs::GetInt("Coin"), 620);
    EXPECT_EQ(ln::Prefs::GetInt("DM"), 7);
    EXPECT_EQ(ln::Prefs::GetString("NextLevel"), "Truc4");
    EXPECT_FALSE(ln::Prefs::store().dirty());  // flushed
    const auto finished = Events("level_finished_123");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].params, (ln::AnalyticsParams{{"level_finished_123", "Truc3"}}));

    // The waits add up to 2.9, 3.1, 3.9 and 4.1 s, so each change is caught between two close
    // checks.
    Seconds(2.9);
    EXPECT_FALSE(Shown("BlackScene"));
    Seconds(0.2);
    EXPECT_TRUE(Shown("BlackScene"));  // the fade after 3 s
    EXPECT_FALSE(Shown("FinishCavas"));
    Seconds(0.8);
    EXPECT_FALSE(Shown("FinishCavas"));
    Seconds(0.2);
    ASSERT_TRUE(Shown("FinishCavas"));  // the board 4 s after the finish
    EXPECT_TRUE(Find("FinishCavas")->GetComponent<ln::Animator>()->GetCurrentStateInfo().IsName("Hit"));
    EXPECT_TRUE(Find("BlackScene")->GetComponent<ln::Animator>()->GetCurrentStateInfo().IsName("Hit"));
}

TEST_F(FinishTest, ABestScrollCountIsNeverLowered) {
    ln::Prefs::SetInt("Truc3Scroll", 2);
    LoadFrame("Truc3", {{"nextLevel", "Truc4"}});
    // One scroll against a stored 2: a plain overwrite would leave 1.
    Controller().AnScroll();
    Controller().Finish(0);
    EXPECT_EQ(ln::Prefs::GetInt("Truc3Scroll"), 2);
}

TEST_F(FinishTest, ThePortalShowsTheOtherBoardAfterSevenSeconds) {
    LoadFrame("Truc3", {{"nextLevel", "Truc4"}});
    Controller().Finish(2);
    // Kind 2 has no board at 6.9 s and has it at 7.1 s, in state Hit1 where kind 0 gives Hit.
    Seconds(6.9);
    EXPECT_FALSE(Shown("FinishCavas"));
    EXPECT_TRUE(Shown("BlackScene"));
    Seconds(0.2);
    ASSERT_TRUE(Shown("FinishCavas"));
    EXPECT_TRUE(Find("FinishCavas")->GetComponent<ln::Animator>()->GetCurrentStateInfo().IsName("Hit1"));
}

TEST_F(FinishTest, TheAlternativeGateShowsTheOtherBoardAfterFourSeconds) {
    LoadFrame("Truc3", {{"nextLevel", "Truc4"}});
    Controller().Finish(1);
    Seconds(4.1);
    ASSERT_TRUE(Shown("FinishCavas"));
    EXPECT_TRUE(Find("FinishCavas")->GetComponent<ln::Animator>()->GetCurrentStateInfo().IsName("Hit1"));
}

TEST_F(FinishTest, NextLevelOnlyMovesForwardThroughTheRegions) {
    struct Case {
        const char* stored;  // "" when missing
        const char* next;
        bool boss;
        const char* expected;  // "" when still missing
    };
    // Regions follow each other as Truc, Rung, Nui, Hell. Within a region the numbers count as
    // integers: as plain text Truc10 would sort before Truc9 and the third row would fail.
    const Case cases[] = {
        {"", "Truc4", false, "Truc4"},        // a first finish always stores
        {"Truc9", "Truc4", false, "Truc9"},   // same region, behind
        {"Truc9", "Truc10", false, "Truc10"}, // same region, ahead
        {"Truc9", "Rung1", false, "Rung1"},   // the next region
        {"Rung5", "Nui1", false, "Nui1"},
        {"Nui15", "Hell1", false, "Hell1"},
        {"Truc9", "Nui1", false, "Truc9"},    // a region skipped
        {"Rung5", "Truc10", false, "Rung5"},  // backwards
        {"Truc9", "Boss1", false, "Truc9"},   // another stage key
        {"Truc9", "Rung1", true, "Truc9"},    // a boss stage never moves it
        {"", "Rung1", true, ""},
    };
    for (const Case& c : cases) {
        // Wiped on each pass because rows share next levels: a leftover Truc4 = 1 would satisfy
        // the unlock check without a save.
        ln::Prefs::DeleteAll();
        if (*c.stored) ln::Prefs::SetString("NextLevel", c.stored);
        LoadFrame("Truc3", {{"nextLevel", c.next}, {"lvBoss", c.boss}});
        Controller().SaveResuil();
        EXPECT_EQ(ln::Prefs::GetString("NextLevel"), c.expected) << c.stored << " + " << c.next << (c.boss ? " (boss)" : "");
        EXPECT_EQ(ln::Prefs::GetInt(c.next), 1) << c.next;  // the next level is unlocked in every case
    }
}

TEST_F(FinishTest, TheNextLevelButtonLoadsTheNextLevel) {
    ln::SceneManager::Register("Truc4", [](ln::Scene&, std::string&) { return true; });
    LoadFrame("Truc3", {{"nextLevel", "Truc4"}});
    Controller().Finish(0);
    Seconds(4.2);
    // Time is stopped by hand, so the 1.0 below has to come from NextLevel.
    ln::Time::SetTimeScale(0.0f);
    Controller().NextLevel();
    EXPECT_EQ(ln::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Shown("LoadingPanel"));
    Frames(1);
    EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), "Truc4");
}

TEST_F(FinishTest, ANextStageWithoutASceneOfItsOwnIsChosenOnTheLevelMap) {
    ln::SceneManager::Register("Select", [](ln::Scene&, std::string&) { return true; });
    LoadFrame("Truc15", {{"nextLevel", "Boss1"}});
    Controller().Finish(0);
    // Boss1 is unlocked by the finish even though the button then goes to Select.
    EXPECT_EQ(ln::Prefs::GetInt("Boss1"), 1);
    Seconds(4.2);
    Controller().NextLevel();
    Frames(1);
    EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), "Select");
}

}  // namespace
