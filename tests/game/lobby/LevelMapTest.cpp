// The level map on the shipped "Select" scene: a fresh profile's keys and strip, the glide to the
// highest unlocked level, the region totals and the boss seal, the region gate, selecting and
// opening levels (a level this build lacks says so on screen), locked taps, the region panel
// chosen by progress, the progress tools and the scroll marks.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Message.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/GameSetup.h"
#include "game/lobby/LevelButton.h"
#include "game/lobby/LevelSelectButton.h"
#include "game/lobby/MainSlideLevels.h"
#include "game/lobby/PlayButton.h"
#include "game/lobby/ScrollNumb.h"
#include "game/lobby/UnlockAll.h"
#include "game/lobby/LobbyFixture.h"

namespace {

using game::LevelButton;
using game::MainSlideLevels;

// Each test seeds the profile through Prefs, loads "Select", then compares what the buttons,
// strips and marks show with what the store holds. Seeding comes before Load because the scene
// reads its keys as it starts; a test that changes a key later loads the scene again. Time moves
// only through Seconds and Frames, so glides, notices and scene changes are sampled at chosen
// moments. Clicks go through the UI buttons, which must be active in the hierarchy, so a hidden
// region needs its tab clicked first.
class LevelMapTest : public lntest::LobbyTest {
protected:
    // A level's scene object bears the same name as its Prefs key, so one string such as "Truc3"
    // serves both the lookup and the store.
    static LevelButton& Button(const std::string& level) { return Component<LevelButton>(level); }
    static MainSlideLevels& Strip(const std::string& region) { return Component<MainSlideLevels>(region); }
    static float Glide(const std::string& region) { return Strip(region).scrollRect->horizontalNormalizedPosition(); }
    // Writes the scroll count of each level it opens, 0 by default, so counts for single levels
    // have to be set after this call or they are overwritten.
    static void Open(const std::string& region, int levels, int scrollsEach = 0) {
        for (int i = 1; i <= levels; ++i) {
            ln::Prefs::SetInt(region + std::to_string(i), 1);
            ln::Prefs::SetInt(region + std::to_string(i) + "Scroll", scrollsEach);
        }
    }
    // The region panel on screen, by the tabs.
    static void ShowRegion(const std::string& region) { Click("Tab_" + region); }
    static void Tap(const std::string& level) { Click(level); }
};

TEST_F(LevelMapTest, AFreshProfileOpensOnlyTheFirstBambooLevel) {
    Load("Select");
    // Nothing was seeded, so the keys read from here on were written by the scene's own start-up.
    EXPECT_EQ(ln::Prefs::GetInt("Truc1"), 1);
    for (int i = 2; i <= 15; ++i) {
        const std::string key = "Truc" + std::to_string(i);
        // HasKey tells a stored 0 from a key that was never created; reading the value alone would
        // not settle it.
        ASSERT_TRUE(ln::Prefs::HasKey(key)) << key;
        EXPECT_EQ(ln::Prefs::GetInt(key), 0) << key;
        EXPECT_TRUE(ln::Prefs::HasKey(key + "Scroll")) << key;
        EXPECT_TRUE(Button(key).iconLock->activeSelf()) << key;
        EXPECT_FALSE(Button(key).canPlay) << key;
    }
    // The new keys have been saved, not just set in memory.
    EXPECT_FALSE(ln::Prefs::store().dirty());
    EXPECT_TRUE(Button("Truc1").canPlay);
    EXPECT_FALSE(Button("Truc1").iconLock->activeSelf());
    EXPECT_EQ(TextOf("Truc/ScrollTotal"), "0/30");
    EXPECT_FLOAT_EQ(Strip("Truc").glideTarget(), 0.0f);
    Seconds(1.1);
    EXPECT_NEAR(Glide("Truc"), 0.0f, 1e-4f);
    EXPECT_TRUE(Find("UnlockBoss")->activeSelf());
    EXPECT_FALSE(Find("FightBoss")->activeSelf());
}

TEST_F(LevelMapTest, TheStripGlidesToItsHighestUnlockedLevel) {
    Open("Truc", 9);
    Load("Select");
    // The target is the count of levels before the highest open one over the strip's 15: (9 - 1) /
    // 15 = 0.5333. With only the first level open it is 0, as in the fresh profile.
    EXPECT_FLOAT_EQ(Strip("Truc").glideTarget(), 8.0f / 15.0f);
    // The found target is the same fraction rounded to four decimals: 5333.33 rounds to 5333,
    // giving 0.5333.
    EXPECT_FLOAT_EQ(Strip("Truc").foundTarget(), std::round(8.0f / 15.0f * 10000) / 10000);
    Seconds(0.3);
    const float partway = Glide("Truc");
    EXPECT_GT(partway, 0.1f);
    EXPECT_LT(partway, 8.0f / 15.0f);
    // 0.3 + 0.8 makes 1.1 s since the load, by which time the glide has arrived.
    Seconds(0.8);
    EXPECT_NEAR(Glide("Truc"), 8.0f / 15.0f, 1e-3f);
    EXPECT_EQ(Strip("Truc").lvMax, "Truc9");
    // Shown again (through its tab), it glides again from the start.
    ShowRegion("Rung");
    ShowRegion("Truc");
    // A strip that had kept its old place would still read about 0.53 here, so a value under 0.3
    // proves the restart.
    Seconds(0.05);
    EXPECT_LT(Glide("Truc"), 0.3f);
    Seconds(1.1);
    EXPECT_NEAR(Glide("Truc"), 8.0f / 15.0f, 1e-3f);
}

TEST_F(LevelMapTest, ARegionOpensItsBossOnceItHoldsThirtyScrolls) {
    struct Case {
        int total;
        bool fight;
    };
    // 29 and 30 sit on either side of the threshold, and 45 is the most that 15 levels of 3
    // scrolls can hold.
    for (const Case c : {Case{29, false}, Case{30, true}, Case{45, true}}) {
        ln::Prefs::DeleteAll();
        Open("Truc", 15);
        // Deals the total out three at a time. For 29, nine levels get 3, the tenth gets the
        // remaining 2, and from the eleventh on the remainder is negative and clamps to 0.
        for (int i = 1, left = c.total; i <= 15; ++i, left -= 3) ln::Prefs::SetInt("Truc" + std::to_string(i) + "Scroll", std::clamp(left, 0, 3));
        Load("Select");
        EXPECT_EQ(Strip("Truc").scrollTong, c.total) << c.total;
        EXPECT_EQ(TextOf("Truc/ScrollTotal"), std::to_string(c.total) + "/30");
        EXPECT_EQ(Find("FightBoss")->activeSelf(), c.fight) << c.total;
        EXPECT_EQ(Find("UnlockBoss")->activeSelf(), !c.fight) << c.total;
    }
    // The open seal is the wolf's door: it opens the wolf's arena.
    Click("FightBoss");
    EXPECT_FALSE(GameTest::Shown("NotInBuild"));
    EXPECT_TRUE(GameTest::Shown("Loading"));
    Frames(1);
    EXPECT_EQ(Active(), "BossWolf");
    // The other bosses are checked through the name lookup alone, without loading their scenes; a
    // name that has no boss gives an empty string.
    EXPECT_EQ(MainSlideLevels::GetSceneBossName("Nui"), "BossDracula");
    EXPECT_EQ(MainSlideLevels::GetSceneBossName("Hell"), "BossOrochi");
    EXPECT_EQ(MainSlideLevels::GetSceneBossName("Tutorial"), "");
}

TEST_F(LevelMapTest, AGatedRegionKeepsItsFirstLevelLockedUntilThePreviousRegionHasEnoughScrolls) {
    // The forest is open by its key, but the grove holds only 19 of the 20 scrolls its gate asks.
    Open("Truc", 15);
    // Six levels at 3 scrolls make 18, and the seventh adds 1 for the 19.
    for (int i = 1; i <= 6; ++i) ln::Prefs::SetInt("Truc" + std::to_string(i) + "Scroll", 3);
    ln::Prefs::SetInt("Truc7Scroll", 1);
    ln::Prefs::SetInt("Rung1", 1);
    Load("Select");
    ShowRegion("Rung");
    LevelButton& first = Button("Rung1");
    Frames(1);
    // Checked is true while the gate holds the level shut and false once it opens, as the second
    // half shows. It does not mean that the gate was passed.
    EXPECT_TRUE(first.Checked);
    EXPECT_FALSE(first.canPlay);
    EXPECT_TRUE(first.iconLock->activeSelf());
    Tap("Rung1");
    EXPECT_FALSE(GameTest::Shown("PlayButton"));
    EXPECT_EQ(Played("clickLevelFalse").size(), 1u);

    // One scroll more and the gate opens.
    ln::Prefs::SetInt("Truc7Scroll", 2);
    // 18 + 2 meets the 20 exactly. The scene is loaded again so that the gate is judged on the
    // changed store.
    Load("Select");
    ShowRegion("Rung");
    Frames(1);
    EXPECT_FALSE(Button("Rung1").Checked);
    EXPECT_TRUE(Button("Rung1").canPlay);
    EXPECT_FALSE(Button("Rung1").iconLock->activeSelf());
}

TEST_F(LevelMapTest, SelectingOneLevelThenAnotherDeselectsTheFirst) {
    Open("Truc", 5, 2);
    // Truc4 gets one scroll more than the others, so the marks have to change when the selection
    // moves from Truc3 to Truc4.
    ln::Prefs::SetInt("Truc4Scroll", 3);
    Load("Select");
    Tap("Truc3");
    EXPECT_TRUE(GameTest::Shown("PlayButton"));
    EXPECT_TRUE(Find("Truc3")->transform().Find("Glow")->gameObject().activeSelf());
    // clickNum is 2 while a level is selected, so its next tap opens it, and it drops back to 1
    // when another level takes the selection.
    EXPECT_EQ(Button("Truc3").clickNum, 2);
    // Tells a lit mark from a gray one by its red channel alone, which works as long as the gray's
    // red is at most 0.9.
    auto bright = [](const char* mark) { return Find(mark)->GetComponent<ln::Image>()->color.r > 0.9f; };
    EXPECT_TRUE(bright("Scroll1") && bright("Scroll2") && !bright("Scroll3"));

    Tap("Truc4");
    EXPECT_FALSE(Find("Truc3")->transform().Find("Glow")->gameObject().activeSelf());
    EXPECT_EQ(Button("Truc3").clickNum, 1);  // its next tap selects it again
    EXPECT_EQ(Component<game::PlayButton>("PlayButton").lvname, "Truc4");
    EXPECT_TRUE(bright("Scroll1") && bright("Scroll2") && bright("Scroll3"));
    // One sound for each of the two selections; the tap that opens the level plays "clickPlay"
    // instead.
    EXPECT_EQ(Played("clickLevel").size(), 2u);

    // A second tap on the selected level opens it.
    Tap("Truc4");
    EXPECT_EQ(Played("clickPlay").size(), 1u);
    EXPECT_TRUE(GameTest::Shown("Loading"));
    Frames(1);
    EXPECT_EQ(Active(), "Truc4");
}

TEST_F(LevelMapTest, ALockedTapHidesThePlayButtonAndALevelWithoutASceneSaysSo) {
    Load("Select");
    Tap("Truc1");
    // Both must be on screen first, or finding them hidden after the locked tap would prove
    // nothing.
    ASSERT_TRUE(GameTest::Shown("PlayButton"));
    ASSERT_TRUE(GameTest::Shown("ScrollX3"));
    Tap("Truc2");  // locked
    EXPECT_FALSE(GameTest::Shown("PlayButton"));
    EXPECT_FALSE(GameTest::Shown("ScrollX3"));
    // A locked tap also drops the selection made before it.
    EXPECT_FALSE(Find("Truc1")->transform().Find("Glow")->gameObject().activeSelf());
    EXPECT_EQ(Played("clickLevelFalse").size(), 1u);

    // A level that is open but has no scene in this build (the grove's last, unlocked by hand):
    // the play button says so, nothing hangs.
    ln::Prefs::SetInt("Truc15", 1);
    Load("Select");
    Tap("Truc15");
    Click("PlayButton");
    EXPECT_TRUE(GameTest::Shown("NotInBuild"));
    EXPECT_EQ(TextOf("NotInBuild/Panel/Message"), "Truc15 is not in this build yet");
    EXPECT_FALSE(GameTest::Shown("Loading"));
    // Gives a wrongly requested load its chance to happen before the active scene is read.
    Frames(1);
    EXPECT_EQ(Active(), "Select");
    Seconds(game::PlayButton::kNoticeSeconds + 0.1);
    EXPECT_FALSE(GameTest::Shown("NotInBuild"));
}

TEST_F(LevelMapTest, TheRegionPanelFollowsTheProgressAndTheHomeButtonGoesToTheLobby) {
    struct Case {
        const char* key;
        const char* shown;
    };
    // The null key stands for an empty profile. "Boss1" is the one key here whose panel, "Hell",
    // does not share its name.
    for (const Case c : {Case{nullptr, "Truc"}, Case{"Rung1", "Rung"}, Case{"Nui1", "Nui"}, Case{"Boss1", "Hell"}}) {
        ln::Prefs::DeleteAll();
        if (c.key) ln::Prefs::SetInt(c.key, 1);
        if (c.key && std::string(c.key) == "Boss1") ln::Prefs::SetInt("Rung1", 1);  // the boss stage wins whatever else is open
        Load("Select");
        // Checks the hidden panels as well as the shown one, so two regions on screen at once
        // would fail.
        for (const char* region : {"Truc", "Rung", "Nui", "Hell"})
            EXPECT_EQ(Find(region)->activeSelf(), std::string(region) == c.shown) << region << " with " << (c.key ? c.key : "nothing");
        EXPECT_FALSE(GameTest::Shown("PlayButton"));
        EXPECT_FALSE(GameTest::Shown("ScrollX3"));
    }
    Click("Button_Home");
    EXPECT_TRUE(GameTest::Shown("Loading"));
    Frames(1);
    EXPECT_EQ(Active(), "Lobby");
}

TEST_F(LevelMapTest, TheProgressToolsOpenARegionAndTheNumberedLevels) {
    Load("Select");
    // The region comes from the argument, not from the button it is called on: Truc1's button
    // opens the levels of "Nui".
    Button("Truc1").SetActiveLevel("Nui");
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(ln::Prefs::GetInt("Nui" + std::to_string(i)), 1);
        EXPECT_EQ(ln::Prefs::GetInt("Nui" + std::to_string(i) + "Scroll"), 3);
    }
    EXPECT_FALSE(ln::Prefs::store().dirty());
    // The tool needs no call: being added and living through one frame is enough for it to write
    // its keys.
    ln::GameObject::Create("Tool")->AddComponent<game::UnlockAll>();
    Frames(1);
    for (int i = 1; i <= 35; ++i) EXPECT_EQ(ln::Prefs::GetInt(std::to_string(i)), 2) << i;
    // Pins the end of the range: 35 is the last number written.
    EXPECT_FALSE(ln::Prefs::HasKey("36"));
    EXPECT_FALSE(ln::Prefs::store().dirty());
}

TEST_F(LevelMapTest, TheNumberedSelectorShowsItsKeyAndOpensOnlyOpenLevels) {
    Load("Select");
    // The sprites are borrowed icons; the test needs only five that can be told apart by pointer.
    const ln::Sprite* lock = ln::Assets::FindSprite("lobby_level_lock");
    const ln::Sprite* stars[] = {ln::Assets::FindSprite("hud_icon_scroll"), ln::Assets::FindSprite("hud_icon_coin"),
                                 ln::Assets::FindSprite("hud_icon_diamond"), ln::Assets::FindSprite("hud_icon_heart")};
    struct Case {
        int level;
        int stored;      // -1: missing
        int shown;       // -1: lock, 0..3 star_0..star_3, 9: unchanged
        int created;     // the value on the store afterwards
    };
    // A missing key is created as 1 for level 1, which is thus open, and as 0 for level 2. Stored
    // 1 shows star_0 and stored 4 shows star_3, one less than the value. The 7 matches no picture,
    // so both sprite and key stay as they were.
    for (const Case c : {Case{1, -1, 0, 1}, Case{2, -1, -1, 0}, Case{3, 0, -1, 0}, Case{4, 1, 0, 1}, Case{5, 4, 3, 4}, Case{6, 7, 9, 7}}) {
        // A case marked -1 writes nothing, so the selector itself has to create the key.
        if (c.stored >= 0) ln::Prefs::SetInt(std::to_string(c.level), c.stored);
        ln::GameObject* go = ln::GameObject::Create("Numbered" + std::to_string(c.level));
        auto* r = go->AddComponent<ln::SpriteRenderer>();
        auto* b = go->AddComponent<game::LevelSelectButton>();
        // The fields are filled before the frame runs, since that is when the selector reads its
        // key and picks its sprite.
        b->level = c.level;
        b->starRenderer = r;
        b->lockSprite = lock;
        b->star_0 = stars[0];
        b->star_1 = stars[1];
        b->star_2 = stars[2];
        b->star_3 = stars[3];
        Frames(1);
        // "Unchanged" means null here, because the renderer was just added and has had no sprite
        // yet.
        const ln::Sprite* expected = c.shown == -1 ? lock : (c.shown == 9 ? nullptr : stars[c.shown]);
        EXPECT_EQ(r->sprite, expected) << c.level;
        EXPECT_EQ(ln::Prefs::GetInt(std::to_string(c.level)), c.created) << c.level;
    }
    // A locked one takes the press but opens nothing; an open one opens the scene of its number
    // (none in this build: the fall-back level).
    ln::SendMessage(Find("Numbered3"), "OnPress_IE", 0);
    ln::SendMessage(Find("Numbered3"), "OnRelease_IE", 0);
    Frames(1);
    EXPECT_EQ(Active(), "Select");
    ln::SendMessage(Find("Numbered4"), "OnPress_IE", 0);
    ln::SendMessage(Find("Numbered4"), "OnRelease_IE", 0);
    Frames(1);
    EXPECT_EQ(Active(), game::kFallbackScene);
}

TEST_F(LevelMapTest, TheScrollMarksLightAsManyAsTheLevelHolds) {
    Load("Select");
    // The marks are hidden until a level is selected, so an open one is tapped first.
    Tap("Truc1");
    game::ScrollNumb& marks = Component<game::ScrollNumb>("ScrollX3");
    // -1 and 4 lie outside the three marks and must act like 0 and 3.
    for (int n : {-1, 0, 1, 2, 3, 4}) {
        marks.ShowStar(n);
        const int lit = std::clamp(n, 0, 3);
        int i = 0;
        // The marks fill from the first: for 2, scroll1 and scroll2 are bright and scroll3 is
        // gray.
        for (const ln::Ref<ln::Image>* m : {&marks.scroll1, &marks.scroll2, &marks.scroll3}) {
            EXPECT_EQ((*m)->color, i < lit ? marks.colorBright : marks.colorGray) << n << " mark " << i;
            ++i;
        }
    }
}

}  // namespace
