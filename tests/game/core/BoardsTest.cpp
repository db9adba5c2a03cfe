// The end-of-run boards of the HUD prefab as the player uses them: the finish board (next level,
// restart, lobby) with what the run earned, the game-over board (restart, lobby) and the revival
// board (coins, video, decline) with its price out of reach and the not-enough-money panel over
// it, each button clicked through its persistent call; the paid skills' prices out of reach.
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/core/PriceTag.h"
#include "game/core/RunSummary.h"

namespace {

using game::MainEventsLog;

// Drives the HUD boards of a loaded level by invoking the buttons' own onClick calls, then checks
// what a player would notice: which board is shown, which scene is active, and what the wallet and
// life counter hold. Saved values go into the store first, LoadFrame starts the level from them,
// and Controller() then gives the running level, whose run fields can be changed directly. Click
// and OutOfLives are the steps the tests share. Game time moves only through Frames and Seconds,
// so each delayed board needs its wait before it is checked.
class BoardsTest : public lntest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // These scenes have a loader that builds nothing and reports success, so a test can tell
        // where a button led from the active scene's name alone.
        for (const char* scene : {"Truc4", "Lobby"}) ln::SceneManager::Register(scene, [](ln::Scene&, std::string&) { return true; });
    }
    // Clicks a button as a finger would, through its onClick persistent calls.
    static void Click(const char* button) {
        ln::GameObject* go = Find(button);
        // A failed ASSERT returns from this helper only, so the calling test carries on with its
        // next line.
        ASSERT_NE(go, nullptr) << button;
        ASSERT_TRUE(go->activeInHierarchy()) << button << " is not shown";
        go->GetComponent<ln::Button>()->onClick.Invoke();
    }
    // The level run to its last life, the revival board open.
    void OutOfLives(int coins) {
        // Both values must be stored before LoadFrame, because the level takes its lives and coins
        // from the store as it starts. With one life, a single PlayerDied brings the counter to 0.
        ln::Prefs::SetInt("Life", 1);
        ln::Prefs::SetInt("Coin", coins);
        LoadFrame("Truc3", {{"nextLevel", "Truc4"}});
        Controller().PlayerDied("");
        Controller().HetMang();
        // The board opens 0.7 s after HetMang, so 0.8 s leaves a small margin.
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
        // Each click leaves the level, so every case loads it afresh.
        LoadFrame("Truc3", {{"nextLevel", "Truc4"}});
        Controller().Finish(0);
        Seconds(4.1);
        ASSERT_TRUE(Shown("FinishCavas"));
        for (const char* button : {"Button_NextLevel", "Button_FinishRestart", "Button_FinishLobby"})
            EXPECT_TRUE(Shown(button)) << button;
        // Drops the sounds of the run and the finish, so that the count below is of this click
        // alone.
        ln::Audio::ClearRecords();
        Click(c.button);
        EXPECT_EQ(Played("AudioSource_Click").size(), 1u);
        // The loading panel and the time scale are checked before the next frame, while the old
        // level's HUD is still there; the frame after them completes the scene change.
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
        // PlayerDied saves the death count and the wallet, so without this the second case would
        // start from what the first one left.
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
    // One coin short of the price of 3000.
    OutOfLives(2999);
    EXPECT_EQ(Find("mangchet")->GetComponent<ln::Text>()->text, "You have died 1 times");
    Click("Button_Live3000");
    ASSERT_TRUE(Shown("NoMoneyCanvas"));
    // The notice opens over the revival board and does not replace it, so closing it must bring
    // the player back to the same offer.
    EXPECT_TRUE(Shown("HoiSinhCanvas"));
    Click("Button_NoMoneyOk");
    EXPECT_FALSE(Shown("NoMoneyCanvas"));
    EXPECT_TRUE(Shown("HoiSinhCanvas"));
    EXPECT_EQ(Controller().run.Life, 0);

    // One coin more is enough.
    Controller().run.coin = 3000;
    // The coins were set on the running level, as the store is not read again before the next
    // load. 3000 - 3000 leaves 0, and the lives go from 0 to 2.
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
    // Two seconds after the click the video is still playing; the 3.5 s further down make 5.5 s in
    // all, which is past its end.
    ASSERT_TRUE(ln::RewardedVideo::local()->isShowing());
    EXPECT_EQ(Controller().run.Life, 0);  // not before the end
    EXPECT_TRUE(Shown("HoiSinhCanvas"));
    Seconds(3.5);
    EXPECT_EQ(Controller().run.Life, 2);
    EXPECT_FALSE(Shown("HoiSinhCanvas"));
    EXPECT_EQ(Events("Ads_Revival_123").size(), 1u);
}

TEST_F(BoardsTest, ARevivalOutOfReachReadsAsSuchAndTheNoticeHidesTheBoardUnderIt) {
    OutOfLives(39);
    Frames(1);
    // The label is found by its position among the button's children; the check of its text
    // catches a reordered prefab before the colours are compared.
    const ln::Text* price = Find("Button_Live3000")->transform().children()[1]->gameObject().GetComponent<ln::Text>();
    ASSERT_EQ(price->text, "3000");
    const auto* tag = Find("Button_Live3000")->GetComponent<game::PriceTag>();
    EXPECT_FALSE(tag->InReach());
    EXPECT_EQ(price->color, tag->outOfReachColor);
    EXPECT_EQ(Find("Button_Live3000")->GetComponent<ln::Image>()->color, tag->dimColor);
    const ln::Text* have = Find("Have")->GetComponent<ln::Text>();
    EXPECT_TRUE(have->enabled());
    EXPECT_EQ(have->text, "You have 39");
    // Still a button: pressed, it opens the notice, which covers the whole board.
    Click("Button_Live3000");
    ASSERT_TRUE(Shown("NoMoneyCanvas"));
    ln::Screen::SetSize(1280, 720);
    // No frame has run since the size changed, so the rectangles have to be laid out again before
    // they are read.
    ln::EventSystem::Get().LayoutAll();
    // Only direct children of the notice are searched, so a Panel elsewhere is not picked up. Two
    // opposite corners are taken to canvas coordinates: (100, 50) and (500, 350) would give x 100,
    // y 50, width 400, height 300.
    const ln::UIRect notice = [&] {
        for (ln::Transform* c : Find("NoMoneyCanvas")->transform().children())
            if (c->gameObject().name == "Panel") {
                const auto* g = c->gameObject().GetComponent<ln::Graphic>();
                const ln::Vec3 a = g->canvasMatrix().Apply(ln::Vec3(g->rect().min()));
                const ln::Vec3 b = g->canvasMatrix().Apply(ln::Vec3(g->rect().max()));
                return ln::UIRect{a.x, a.y, b.x - a.x, b.y - a.y};
            }
        // Without a Panel the empty rectangle makes the checks below fail instead of passing
        // unnoticed.
        return ln::UIRect{};
    }();
    // The board's panel, header and "No thanks" all lie under the notice's panel or its header.
    for (const char* part : {"mangchet", "Button_Live3000", "Button_LiveVideo", "Button_NoThanks"}) {
        const auto* g = Find(part)->GetComponent<ln::Graphic>();
        const ln::Vec3 a = g->canvasMatrix().Apply(ln::Vec3(g->rect().min()));
        const ln::Vec3 b = g->canvasMatrix().Apply(ln::Vec3(g->rect().max()));
        // For upright rectangles, two opposite corners inside mean that the whole part is inside.
        EXPECT_TRUE(notice.Contains({a.x, a.y}) && notice.Contains({b.x, b.y})) << part << " shows beside the notice";
    }
    EXPECT_GE(Find("NoMoneyCanvas")->GetComponent<ln::Image>()->color.a, 0.85f) << "the veil hides what is behind";
    Click("Button_NoMoneyOk");
    EXPECT_TRUE(Shown("HoiSinhCanvas"));

    // Enough coins: the price reads as the board draws it.
    Controller().run.coin = 3000;
    // Gives the tag a frame with the new amount. The level was not reloaded, so the pointers taken
    // above still hold.
    Frames(1);
    EXPECT_TRUE(tag->InReach());
    EXPECT_NE(price->color, tag->outOfReachColor);
    EXPECT_FALSE(have->enabled());
}

TEST_F(BoardsTest, PaidSkillPricesOutOfReachReadRedExceptInTheTutorial) {
    struct Case {
        const char* level;
        int diamonds;
        bool shieldRed, killAllRed;
    };
    // The amounts step across both prices: 0 pays for neither skill, 40 for the shield only, 50
    // for both. Truc1 has 0 diamonds as well, yet neither price may turn red there.
    const Case cases[] = {{"Truc3", 0, true, true}, {"Truc3", 40, false, true}, {"Truc3", 50, false, false}, {"Truc1", 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " with " + std::to_string(c.diamonds));
        ln::Prefs::SetInt("DM", c.diamonds);
        LoadFrame(c.level);
        Frames(1);
        const auto* shield = Find("Button_Shield")->GetComponent<game::PriceTag>();
        const auto* killAll = Find("Button_KillAll")->GetComponent<game::PriceTag>();
        // Comparing the match with the expected flag covers both outcomes, red and not red, in one
        // line.
        EXPECT_EQ(Find("SkillShieldPrice")->GetComponent<ln::Text>()->color == shield->outOfReachColor, c.shieldRed);
        EXPECT_EQ(Find("SkillKillAllPrice")->GetComponent<ln::Text>()->color == killAll->outOfReachColor, c.killAllRed);
    }
}

TEST_F(BoardsTest, TheFinishBoardShowsWhatTheRunEarned) {
    // Starting above zero separates earnings from totals: if the pickups gave 30 coins, the wallet
    // would hold 530 and the board must read +30.
    ln::Prefs::SetInt("Coin", 500);
    ln::Prefs::SetInt("DM", 20);
    LoadFrame("Truc3", {{"nextLevel", "Truc4"}});
    Frames(1);
    MainEventsLog& m = Controller();
    m.AnTien(0, nullptr);
    Frames(1);
    m.AnTien(1, nullptr);
    m.AnDM(nullptr);
    Frames(1);
    m.AnScroll();
    m.AnScroll();
    Frames(1);
    // Measured before TruPhi, so the expected amounts are what was picked up, not what is left
    // after spending.
    const int coins = m.run.coin - 500, diamonds = m.run.dM - 20;
    ASSERT_GT(coins, 0);
    // Spending on the way does not hide what the level gave.
    m.TruPhi(10);
    Frames(1);
    m.Finish(0);
    Seconds(4.1);
    ASSERT_TRUE(Shown("FinishCavas"));
    EXPECT_EQ(Find("CoinsTaken")->GetComponent<ln::Text>()->text, "+" + std::to_string(coins));
    EXPECT_EQ(Find("DiamondsTaken")->GetComponent<ln::Text>()->text, "+" + std::to_string(diamonds));
    const auto* summary = Find("HUD")->GetComponent<game::RunSummary>();
    // Has to stop the test on a wrong size, since the marks are indexed next. Two AnScroll calls
    // light the first two marks and leave the third unlit.
    ASSERT_EQ(summary->scrollMarks.size(), 3u);
    EXPECT_EQ(summary->scrollMarks[0]->sprite, summary->litMark);
    EXPECT_EQ(summary->scrollMarks[1]->sprite, summary->litMark);
    EXPECT_EQ(summary->scrollMarks[2]->sprite, summary->unlitMark);
    EXPECT_TRUE(Shown("Button_NextLevel"));
}

}  // namespace
