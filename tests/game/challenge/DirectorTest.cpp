// The wave director (its loop over the waves, the pool as the enemies' way in and out, the win),
// the HUD's buttons, cool-downs and busy time, the missions with their stars and gold, and the
// ways out of the arena (the level picker, restart, the lobby).
#include <map>
#include <set>
#include <string>

#include "ChallengeFixture.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "game/challenge/LoadLevelBtn.h"

namespace lntest {
namespace {

using game::StateManager;

class DirectorTest : public ChallengeTest {
protected:
    // A wave table of its own, the director started again on it.
    static void Waves(const nlohmann::json& table) {
        StateManager& d = Director();
        std::string err;
        const ln::FieldInfo* f = StateManager::StaticType().FindField("wavesList");
        ln::FieldContext ctx;
        ASSERT_TRUE(f->set(d, table, ctx, err)) << err;
        d.waveIndex = 0;
        d.state = StateManager::State::nextWave;
    }
    // Runs until the director has `n` enemies, or gives up after `limit` seconds.
    void UntilChildren(int n, double limit) {
        for (double t = 0; t < limit && Director().transform().childCount() < n; t += kFrame) Frames(1);
    }
    static game::Enemy& Child(int i) { return *Director().transform().GetChild(i)->gameObject().GetComponent<game::Enemy>(); }
};

// Each wave waits for the last enemy of the one before to be back in its pool (2 s after its
// death): then the next count and banner begin and the same pool hands out its next enemy.
TEST_F(DirectorTest, AWaveStartsOnlyOnceTheLastEnemyOfThePreviousIsBackInThePool) {
    Waves(R"([{"enemies": [{"name": "skeleton", "amount": 1}]}, {"enemies": [{"name": "skeleton", "amount": 1}]}])"_json);
    Seconds(6.4);
    EXPECT_EQ(Director().transform().childCount(), 0) << "1 s, the 3-2-1 count and the banner's 2.5 s first";
    UntilChildren(1, 0.3);
    ASSERT_EQ(Director().transform().childCount(), 1);
    game::Enemy& first = Child(0);
    const ln::Vec3 at = first.transform().position();
    EXPECT_FLOAT_EQ(at.y, StateManager::kSpawnHeight);
    EXPECT_GE(at.x, -3.0f);
    EXPECT_LE(at.x, 2.0f);
    Seconds(2.1);
    ASSERT_EQ(Director().state, StateManager::State::inCombat);

    first.TakeDamage(first.maxHp, false);
    ASSERT_TRUE(first.isDied);
    Seconds(1.9);
    EXPECT_EQ(Director().state, StateManager::State::inCombat) << "the corpse is still in the arena";
    EXPECT_EQ(Director().waveIndex, 0);
    EXPECT_TRUE(first.gameObject().activeSelf());
    Seconds(0.15);
    EXPECT_FALSE(first.gameObject().activeSelf());
    EXPECT_EQ(first.transform().parent(), Pool().parents["skeleton"].get()) << "back under its pool's holder";
    Frames(1);
    EXPECT_EQ(Director().waveIndex, 1);
    EXPECT_EQ(Director().state, StateManager::State::wait) << "the next wave's count runs";

    Seconds(6.4);
    UntilChildren(1, 0.3);
    ASSERT_EQ(Director().transform().childCount(), 1);
    game::Enemy& second = Child(0);
    EXPECT_NE(&second, &first) << "the pool hands its enemies out in turn";
    EXPECT_FALSE(second.isDied);
    EXPECT_EQ(second.currenHP, second.maxHp);
    EXPECT_EQ(Pool().extensionSize, 0) << "nothing was made for the second wave";

    // The last wave cleared: the game slows to a fifth, and the result shows 3 s of real time later.
    Seconds(2.1);
    second.TakeDamage(second.maxHp, false);
    Seconds(2.2);
    EXPECT_EQ(Director().state, StateManager::State::finish);
    EXPECT_FLOAT_EQ(ln::Time::timeScale(), StateManager::kWinSlowMotion);
    Seconds(2.5);  // about 2.7 s of real time into the slow motion
    EXPECT_FALSE(Shown("FinishUI"));
    Seconds(0.5);
    EXPECT_TRUE(Shown("FinishUI"));
    EXPECT_TRUE(Shown("WinFinishUI"));
    EXPECT_EQ(Hud().tileTxt->text, "COMPLETE!");
}

TEST_F(DirectorTest, SpawnPointsFillTheStripButNeverItsRightEnd) {
    Director().spawnRadius = 1;
    Waves(R"([{"enemies": [{"name": "spider", "amount": 12}]}])"_json);
    // Where each one appears (they walk off at once).
    std::set<int> xs;
    int seen = 0;
    for (double t = 0; t < 40.0 && seen < 12; t += kFrame) {
        Frames(1);
        const int n = Director().transform().childCount();
        for (; seen < n; ++seen) xs.insert(static_cast<int>(std::lround(Child(seen).transform().position().x)));
    }
    ASSERT_EQ(seen, 12);
    EXPECT_EQ(xs, (std::set<int>{-1, 0}));
    EXPECT_EQ(Pool().extensionSize, 8) << "a wave larger than its pool grows it (4 spiders made at load)";
}

TEST_F(DirectorTest, BadWaveTablesAreRefusedByName) {
    const StateManager& d = Director();
    const ln::FieldInfo* f = StateManager::StaticType().FindField("wavesList");
    struct Row {
        const char* json;
        const char* error;
    };
    const Row rows[] = {
        {R"([{"enemies": [{"name": "zombie", "amount": 1}]}])", "no enemy pool 'zombie'"},
        {R"([{"enemies": [{"name": "spider", "amount": -2}]}])", "expects 0 or more"},
        {R"([{"enemies": [{"name": 7, "amount": 1}]}])", "expects skeleton, kingSkeleton, spider or 0..2"},
        {R"([{"foes": []}])", "expects a wave"},
        {R"([{"enemies": [{"name": "spider", "amount": 1, "speed": 3}]}])", "unknown wave entry member 'speed'"},
    };
    for (const Row& r : rows) {
        std::string err;
        ln::FieldContext ctx;
        EXPECT_FALSE(f->set(const_cast<StateManager&>(d), nlohmann::json::parse(r.json), ctx, err)) << r.json;
        EXPECT_NE(err.find(r.error), std::string::npos) << err;
    }
    EXPECT_EQ(d.AmountWave(), 3) << "the shipped table is kept";
}

// Missions and the gold for 0 to 3 of them: waves cleared, the HP bar at 70 % or more, cleared in
// at most 4 whole minutes (and only with the waves cleared).
TEST_F(DirectorTest, MissionsLightTheStarsAndTheRewardIsTheBonusPlusFiftyAWave) {
    struct Row {
        const char* name;
        int cleared;     // waves cleared of 3
        float hp;        // HP bar fraction
        float seconds;   // play time
        int stars;
        int reward;
        const char* line1;
        const char* line3;
    };
    const Row rows[] = {
        {"all three in 4:59", 3, 1.0f, 299.0f, 3, 300 + 150, "Complete 3/3 wave.", "Complete in 5 minutes.(4m59s)"},
        {"cleared in 5:00", 3, 1.0f, 300.0f, 2, 200 + 150, "Complete 3/3 wave.", "Complete in 5 minutes.(5m0s)"},
        {"fell in wave 3 with health", 2, 0.8f, 100.0f, 1, 100 + 100, "Complete 2/3 wave.", "Complete in 5 minutes.(1m40s)"},
        {"fell early, hurt", 1, 0.5f, 70.0f, 0, 0 + 50, "Complete 1/3 wave.", "Complete in 5 minutes.(1m10s)"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        LoadArena();
        ln::Prefs::SetInt("Coin", 1000);
        game::UIInGame& hud = Hud();
        Director().waveIndex = r.cleared;
        const ln::Vec3 s = hud.playerHpBar->localScale();
        hud.playerHpBar->SetLocalScale({r.hp, s.y, s.z});
        hud.amountTimePlaying = r.seconds;
        const ln::Color lineColor = hud.line1Txt->color;
        hud.FinishGame(r.cleared < 3);
        EXPECT_EQ(hud.missionsAchieved(), r.stars);
        EXPECT_EQ(hud.goldReward(), r.reward);
        EXPECT_EQ(ln::Prefs::GetInt("Coin"), 1000 + r.reward);
        EXPECT_EQ(hud.goldTxt->text, " x " + std::to_string(r.reward));
        EXPECT_EQ(hud.line1Txt->text, r.line1);
        EXPECT_EQ(hud.line2Txt->text, "Hp above 70%.");
        EXPECT_EQ(hud.line3Txt->text, r.line3);
        const ln::Image* stars[] = {hud.star1.get(), hud.star2.get(), hud.star3.get()};
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(stars[i]->color.a, i < r.stars ? 1.0f : game::UIInGame::kDimmedAlpha) << "star " << i + 1;
        EXPECT_FLOAT_EQ(hud.line1Txt->color.a, r.cleared == 3 ? lineColor.a : game::UIInGame::kDimmedAlpha);
        EXPECT_FLOAT_EQ(hud.line2Txt->color.a, r.hp >= 0.7f ? lineColor.a : game::UIInGame::kDimmedAlpha);
        // A second result (the guard finishing the last wave while the warrior's death waits out
        // its 3 s) changes nothing: the gold is counted once.
        hud.FinishGame(false);
        EXPECT_EQ(ln::Prefs::GetInt("Coin"), 1000 + r.reward);
    }
}

class HudTest : public ChallengeTest {
protected:
    void SetUp() override {
        ChallengeTest::SetUp();
        game::UIInGame& hud = Hud();
        hud.PlayerAttackEvent.AddListener([this] { ++raised["attack"]; });
        hud.PlayerDashEvent.AddListener([this](bool cd) { ++raised[cd ? "dash(cd)" : "dash"]; });
        hud.PlayerSkill4Event.AddListener([this](bool cd) { ++raised[cd ? "skill4(cd)" : "skill4"]; });
        hud.PlayerItem1Event.AddListener([this] { ++raised["item1"]; });
        hud.PlayerItem2Event.AddListener([this] { ++raised["item2"]; });
    }
    static void Click(const ln::Ref<ln::Button>& b) { b->onClick.Invoke(); }
    std::map<std::string, int> raised;
};

TEST_F(HudTest, DashDuringItsCoolDownOnlyPlaysItsBurst) {
    game::UIInGame& hud = Hud();
    Click(hud.DashBtn);
    EXPECT_EQ(raised["dash"], 1);
    EXPECT_TRUE(hud.isSkillDashCD);
    EXPECT_TRUE(hud.DashCD->gameObject().activeSelf());
    Seconds(0.5);
    const float fill = hud.DashCD->fillAmount;
    EXPECT_NEAR(fill, 1.0f - 0.5f / 7.0f, 0.01f);
    EXPECT_EQ(hud.SkillDashCDTxt->text, "7") << "the seconds left, rounded up";
    const float warriorX = Warrior().transform().position().x;
    Click(hud.DashBtn);
    EXPECT_EQ(raised["dash(cd)"], 1) << "told it is cooling down";
    EXPECT_TRUE(hud.DashBtnFx->gameObject().activeSelf()) << "its press burst plays";
    Seconds(0.5);
    EXPECT_NEAR(Warrior().transform().position().x, warriorX, 0.01f) << "the warrior did not dash again";
    EXPECT_LT(hud.DashCD->fillAmount, fill) << "the cool-down runs on, not restarted";
    Seconds(6.5);
    EXPECT_FALSE(hud.isSkillDashCD);
    EXPECT_FALSE(hud.DashCD->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(hud.DashCD->fillAmount, 1.0f);
}

TEST_F(HudTest, ItemTwoRaisesItsOwnEventAndBurstOnly) {
    game::UIInGame& hud = Hud();
    Click(hud.Item2Btn);
    EXPECT_EQ(raised, (std::map<std::string, int>{{"item2", 1}}));
    EXPECT_TRUE(hud.Item2BtnFx->gameObject().activeSelf());
    EXPECT_FALSE(hud.Item1BtnFx->gameObject().activeSelf());
    EXPECT_FALSE(hud.AttackBtnFx->gameObject().activeSelf());
}

TEST_F(HudTest, ASkillsUseTimeBlocksTheButtonsButSkillFourAndItsZeroCoolDownEndsAtOnce) {
    game::UIInGame& hud = Hud();
    Click(hud.Skill1Btn);  // the warrior takes it and sets 1.05 s of use time
    Frames(1);
    ASSERT_TRUE(hud.isUsingSkill);
    Click(hud.AttackBtn);
    Click(hud.DashBtn);
    EXPECT_EQ(raised["attack"], 0);
    EXPECT_EQ(raised["dash"], 0);
    EXPECT_FALSE(hud.isSkillDashCD) << "a refused press starts no cool-down";
    Click(hud.Skill4Btn);
    EXPECT_EQ(raised["skill4"], 1) << "the guard comes even while a skill runs";
    EXPECT_TRUE(hud.isSkill4CD);
    Frames(1);
    EXPECT_FALSE(hud.isSkill4CD) << "a cool-down of length 0 ends on its first tick";
    EXPECT_FALSE(hud.Skill4CD->gameObject().activeSelf());
    Seconds(1.2);
    EXPECT_FALSE(hud.isUsingSkill);
    Click(hud.AttackBtn);
    EXPECT_EQ(raised["attack"], 1);
    EXPECT_TRUE(hud.isSkill1CD) << "skill 1 cools down for its 30 s";
}

TEST_F(HudTest, PauseStopsTheGameAndResumeStartsIt) {
    game::UIInGame& hud = Hud();
    Click(hud.OpenSettingBtn);
    EXPECT_TRUE(Shown("SettingUI"));
    EXPECT_FLOAT_EQ(ln::Time::timeScale(), 0.0f);
    const float clock = hud.amountTimePlaying;
    Seconds(1.0);
    EXPECT_FLOAT_EQ(hud.amountTimePlaying, clock) << "the play clock stands";
    Click(hud.ResumeBtn);
    EXPECT_FALSE(Shown("SettingUI"));
    EXPECT_FLOAT_EQ(ln::Time::timeScale(), 1.0f);
}

// The level picker on the result board selects on a first press and opens on the second; the
// board's restart reloads the arena, and the way back leads to the lobby.
TEST_F(DirectorTest, TheLevelPickerSelectsThenOpensAndTheOtherWaysOutLoadTheirScenes) {
    Hud().FinishGame(true);
    Frames(1);
    game::LoadLevelBtn& one = *Find("Level1Btn")->GetComponent<game::LoadLevelBtn>();
    game::LoadLevelBtn& two = *Find("Level2Btn")->GetComponent<game::LoadLevelBtn>();
    one.OnClick();
    EXPECT_TRUE(one.isSelected);
    two.OnClick();
    EXPECT_TRUE(two.isSelected);
    EXPECT_FALSE(one.isSelected) << "choosing another level clears the first one's mark";
    EXPECT_FALSE(one.selectedBtn->activeSelf());
    EXPECT_TRUE(two.selectedBtn->activeSelf());
    EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), "Challenge");
    two.OnClick();
    Frames(2);
    EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), "Challenge2");
    EXPECT_FLOAT_EQ(ln::Time::timeScale(), 1.0f) << "the new arena's HUD starts the game";
    Hud().ResetGame();
    Frames(1);
    EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), "Challenge2");
    Hud().BackToLobby();
    Frames(1);
    const std::string lobby = ln::SceneManager::Exists("Lobby") ? "Lobby" : game::kFallbackScene;
    EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), lobby);
}

}  // namespace
}  // namespace lntest
