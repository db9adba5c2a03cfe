// The end-of-run boards of the HUD prefab as the player uses them: the finish board (next level,
// restart, lobby), the game-over board (restart, lobby) and the revival board (coins, video,
// decline) with the not-enough-money panel, each button clicked through its persistent call.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"

namespace {

using game::MainEventsLog;

class BoardsTest : public lntest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (const char* scene : {"Truc4", "Lobby"}) ln::SceneManager::Register(scene, [](ln::Scene&, std::string&) { return true; });
    }
    // Clicks a button as a finger would, through its onClick persistent calls.
    static void Click(const char* button) {
        ln::GameObject* go = Find(button);
        ASSERT_NE(go, nullptr) << button;
        ASSERT_TRUE(go->activeInHierarchy()) << button << " is not shown";
        go->GetComponent<ln::Button>()->onClick.Invoke();
    }
    // The level run to its last life, the revival board open.
    void OutOfLives(int coins) {
        ln::Prefs::SetInt("Life", 1);
        ln::Prefs::SetInt("Coin", coins);
        LoadFrame("Truc3", {{"nextLevel", "Truc4"}});
        Controller().PlayerDied("");
        Controller().HetMang();
        Seconds(0.8);
        ASSERT_TRUE(Shown("HoiSinhCanvas"));
    }
};

TEST_F(BoardsTest, TheFinishBoardLeadsToTheNextLevelTheSameLevelOrTheLobby) {
    struct Case {
        const char* button;
        const char* scene;
    };
    const Case cases[] = {{"Button_NextLevel", "Truc4"}, {"Button_FinishRestart", "Truc3"}, {"Button_FinishLobby", "Lobby"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        LoadFrame("Truc3", {{"nextLevel", "Truc4"}});
        Controller().Finish(0);
        Seconds(4.1);
        ASSERT_TRUE(Shown("FinishCavas"));
        for (const char* button : {"Button_NextLevel", "Button_FinishRestart", "Button_FinishLobby"})
            EXPECT_TRUE(Shown(button)) << button;
        ln::Audio::ClearRecords();
        Click(c.button);
        EXPECT_EQ(Played("AudioSource_Click").size(), 1u);
        EXPECT_TRUE(Shown("LoadingPanel"));
        EXPECT_EQ(ln::Time::timeScale(), 1.0f);
        Frames(1);
        EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), c.scene);
        // A restart is a new run of the level: its boards are closed again.
        EXPECT_FALSE(Shown("FinishCavas"));
    }
}

TEST_F(BoardsTest, TheGameOverBoardRestartsTheLevelOrLeavesForTheLobby) {
    struct Case {
        const char* button;
        const char* scene;
    };
    const Case cases[] = {{"Button_GameOverRestart", "Truc3"}, {"Button_GameOverLobby", "Lobby"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ln::Prefs::DeleteAll();
        OutOfLives(0);
        Click("Button_NoThanks");
        ASSERT_TRUE(Shown("GameOverCamvas"));
        EXPECT_FALSE(Shown("HoiSinhCanvas"));
        Click(c.button);
        Frames(1);
        EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), c.scene);
        EXPECT_FALSE(Shown("GameOverCamvas"));
    }
}

TEST_F(BoardsTest, TheRevivalBoardsCoinButtonRevivesOrOpensTheNotEnoughMoneyPanel) {
    OutOfLives(2999);
    EXPECT_EQ(Find("mangchet")->GetComponent<ln::Text>()->text, "You have died 1 times");
    Click("Button_Live3000");
    ASSERT_TRUE(Shown("NoMoneyCanvas"));
    EXPECT_TRUE(Shown("HoiSinhCanvas"));
    Click("Button_NoMoneyOk");
    EXPECT_FALSE(Shown("NoMoneyCanvas"));
    EXPECT_TRUE(Shown("HoiSinhCanvas"));
    EXPECT_EQ(Controller().run.Life, 0);

    // One coin more is enough.
    Controller().run.coin = 3000;
    Click("Button_Live3000");
    EXPECT_EQ(Controller().run.coin, 0);
    EXPECT_EQ(Controller().run.Life, 2);
    EXPECT_FALSE(Shown("HoiSinhCanvas"));
    EXPECT_FALSE(Shown("GameOverCamvas"));
}

TEST_F(BoardsTest, TheRevivalBoardsVideoButtonRevivesOnlyAfterTheWholeVideo) {
    OutOfLives(0);
    Seconds(1.0);  // the first video loads
    ASSERT_TRUE(ln::RewardedVideo::local()->isLoaded());
    Click("Button_LiveVideo");
    EXPECT_TRUE(Controller().xemadchua);
    Seconds(2.0);
    ASSERT_TRUE(ln::RewardedVideo::local()->isShowing());
    EXPECT_EQ(Controller().run.Life, 0);  // not before the end
    EXPECT_TRUE(Shown("HoiSinhCanvas"));
    Seconds(3.5);
    EXPECT_EQ(Controller().run.Life, 2);
    EXPECT_FALSE(Shown("HoiSinhCanvas"));
    EXPECT_EQ(Events("Ads_Revival_123").size(), 1u);
}

}  // namespace
