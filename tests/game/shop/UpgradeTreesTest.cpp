// The upgrade screen's four trees on the shipped lobby: each node's price, text and level bought in
// order and the last level refusing more; the refusals (not the next node, the wallet short); the
// dash tree's badge; the wallet shared between the trees; and the skill values the level run
// derives from the levels (and the boosters) from its next start on.
#include <array>
#include <nlohmann/json.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/NumberFormat.h"
#include "game/player/NinjaMovementScript.h"
#include "game/shop/StarTree.h"
#include "game/shop/StarTreeFi.h"
#include "game/shop/ShopFixture.h"

namespace {

using game::StarTree;
using game::StarTreeUp;

// The nodes' words, node 1 first, as the trees show them.
const char* const kCooldown = "<size=15>C</size>OOLDOWN <size=15><color=#75944c>-1s</color></size>";
const char* const kCrit3 = "<size=15>C</size>RITICAL <size=15><color=#75944c>+3%</color></size>";
const char* const kCrit4 = "<size=15>C</size>RITICAL <size=15><color=#75944c>+4%</color></size>";
const char* const kCrit5 = "<size=15>C</size>RITICAL <size=15><color=#75944c>+5%</color></size>";
const char* const kLife = "<size=15>M</size>AXIMUM  <size=15>L</size>IFE <size=15><color=#75944c>+1s</color></size>";
const char* const kShield2 = "<size=15>S</size>HIELD <size=15>D</size>URATION <size=15><color=#75944c>+2s</color></size>";
const char* const kShield3 = "<size=15>S</size>HIELD <size=15>D</size>URATION <size=15><color=#75944c>+3s</color></size>";
const char* const kDuration = "<size=15>D</size>ISGUISE <size=15>D</size>URATION <size=15><color=#75944c>+1s</color></size>";
const char* const kCooldown2 = "<size=15>C</size>OOLDOWN <size=15><color=#75944c>-2s</color></size>";
// The last dash node also takes its second off the cooldown like the six before it; the bear traps
// come on top. UpgradeValuesTest checks both halves: 10 seconds become 9 at level 7, and
// MaxSkillDash turns on.
const char* const kBearTraps =
    "<size=9><size=12>C</size>OOLDOWN <size=12><color=#75944c>-1s</color></size>\n<size=12>D</size>ESTROY<size=12>B</size>EAR "
    "<size=12>T</size>RAPS</size>";

// One tree as the tests see it. The name is joined to widget names, so "Dash" gives Tab_Dash,
// DashNode3 and Button_UpgradeDash; the key is the saved pref that holds the tree's level. Entry 0
// of words belongs to node 1.
struct Tree {
    const char* name;  // the tab, the tree object and its widgets' prefix
    const char* key;
    std::array<const char*, 7> words;
};
// The order of the words matters, because it is the order in which the nodes are sold. It also
// agrees with the tables in UpgradeValuesTest: the HP tree gives life at nodes 1, 3, 5 and 7 and a
// longer shield at 2, 4 and 6, so a change here usually needs one there.
const Tree kTrees[] = {
    {"Dash", "DashLevel", {kCooldown, kCooldown, kCooldown, kCooldown, kCooldown, kCooldown, kBearTraps}},
    {"Fi", "FiLevel", {kCrit3, kCrit3, kCrit4, kCrit4, kCrit5, kCrit5, kCrit5}},
    {"HP", "HPLevel", {kLife, kShield2, kLife, kShield2, kLife, kShield3, kLife}},
    {"Trans", "TransLevel", {kCooldown, kDuration, kCooldown, kDuration, kCooldown, kDuration, kCooldown2}},
};

class UpgradeTreesTest : public lntest::ShopTest {
protected:
    // Starts from the lobby's own button, so the lobby must be loaded and the upgrade screen
    // closed. Tests that come back to a tree tap Button_CloseUpgrades first.
    void OpenTree(const std::string& name) {
        Tap("Button_Upgrades");
        Tap("Tab_" + name);
    }
    static StarTree& TreeOf(const std::string& name) { return Component<StarTree>(name); }
    // Compares red, green and blue and ignores alpha. The 0.01 tolerance lets through a difference
    // of two steps of an 8-bit channel (2/255 is about 0.008) but not three.
    static bool Same(ln::Color a, ln::Color b) {
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
    }
    static int Wallet(const char* key) { return ln::Prefs::GetInt(key); }
    // Nodes count from 1, as in the widget names: tree "Dash" and node 3 read the Image on
    // DashNode3. The node must exist and carry an Image, since both lookups are dereferenced at
    // once.
    static ln::Color NodeColour(const std::string& tree, int node) {
        return Find(tree + "Node" + std::to_string(node))->GetComponent<ln::Image>()->color;
    }
};

TEST_F(UpgradeTreesTest, EachTreeSellsItsSevenNodesInOrderAtTheirPricesAndTheLastLevelRefusesMore) {
    for (const Tree& t : kTrees) {
        SCOPED_TRACE(t.name);
        // Each tree gets an empty profile and a full wallet, so what the tree before it spent or
        // saved cannot reach this one. The wallet has to cover all seven nodes, or the okUpDc
        // check in the loop fails part of the way up.
        ln::Prefs::DeleteAll();
        Lobby(100000, 10000);
        OpenTree(t.name);
        StarTree& tree = TreeOf(t.name);
        const std::string n = t.name;
        // The prefs were just wiped and nothing is bought yet, so the level key must have been
        // written on the way to the open tree, not by a purchase.
        EXPECT_TRUE(ln::Prefs::HasKey(t.key));
        // The tree must select the next node by itself after every buy, as the loop never taps
        // one. At level 2, for example, node 3 is selected and marked, words[2] is shown, the text
        // reads "2 / 7", nodes 1 and 2 are lit, and the buy stores 3.
        for (int level = 0; level < 7; ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            const int node = level + 1;
            EXPECT_EQ(tree.level, level);
            EXPECT_EQ(tree.selected, node);
            EXPECT_TRUE(At(n + "Node" + std::to_string(node) + "/Marker")->activeInHierarchy());
            EXPECT_EQ(Words(n + "Info"), t.words[static_cast<std::size_t>(level)]);
            EXPECT_EQ(Words(n + "CoinPrice"), ln::FormatN0(tree.CoinPrice(node)));
            EXPECT_EQ(Words(n + "DMPrice"), ln::FormatN0(tree.DmPrice(node)));
            EXPECT_EQ(Words(n + "LevelText"), std::to_string(level) + " / 7");
            EXPECT_TRUE(Same(ColourOf(n + "UpgradeText"), tree.Sang));
            EXPECT_EQ(tree.up, StarTreeUp::okUpDc);
            for (int i = 1; i <= 7; ++i)
                EXPECT_TRUE(Same(NodeColour(n, i), i <= level ? tree.brOn : tree.brOff)) << "node " << i;
            // The wallet is read just before the tap and the buy is checked as a difference
            // against the tree's own prices, so new prices need no change here. One buy takes both
            // currencies.
            const int coins = Wallet("Coin"), diamonds = Wallet("DM");
            const int buys = Clicks("clickBuy");
            Tap("Button_Upgrade" + n);
            EXPECT_EQ(Clicks("clickBuy"), buys + 1);
            EXPECT_EQ(ln::Prefs::GetInt(t.key), node);
            EXPECT_EQ(Wallet("Coin"), coins - tree.CoinPrice(node));
            EXPECT_EQ(Wallet("DM"), diamonds - tree.DmPrice(node));
            EXPECT_FALSE(ln::Prefs::store().dirty());
        }
        // Level 7: node 7 shown in the dark colour, every node lit, and no eighth node for sale.
        EXPECT_EQ(tree.level, 7);
        EXPECT_EQ(tree.selected, 7);
        EXPECT_EQ(Words(n + "LevelText"), "7 / 7");
        EXPECT_TRUE(Same(ColourOf(n + "UpgradeText"), tree.Toi));
        for (int i = 1; i <= 7; ++i) EXPECT_TRUE(Same(NodeColour(n, i), tree.brOn)) << "node " << i;
        const int coins = Wallet("Coin"), diamonds = Wallet("DM");
        const int refusals = Clicks("clickLevelFalse");
        Tap("Button_Upgrade" + n);
        EXPECT_EQ(Clicks("clickLevelFalse"), refusals + 1);
        EXPECT_EQ(ln::Prefs::GetInt(t.key), 7);
        EXPECT_EQ(Wallet("Coin"), coins);
        EXPECT_EQ(Wallet("DM"), diamonds);
        // Shown again later, the tree is still at its top.
        Tap("Button_CloseUpgrades");
        OpenTree(t.name);
        EXPECT_EQ(tree.selected, 7);
        // upRoi is the state of a finished tree as well as of a selected node that is not next, so
        // it means that nothing can be bought here, not that money is short; that is thieuTien.
        EXPECT_EQ(tree.up, StarTreeUp::upRoi);
    }
}

// The wallet is ample, so only the order of the nodes can cause the refusal. Nodes 1 to 6 share
// the same words, so it is the selected number and the markers that prove the selection moved.
TEST_F(UpgradeTreesTest, ANodeThatIsNotTheNextShowsItsPriceButTheButtonRefuses) {
    Lobby(100000, 10000);
    OpenTree("Dash");
    StarTree& tree = TreeOf("Dash");
    Tap("DashNode3");
    EXPECT_EQ(tree.selected, 3);
    EXPECT_TRUE(At("DashNode3/Marker")->activeInHierarchy());
    EXPECT_FALSE(At("DashNode1/Marker")->activeInHierarchy());
    EXPECT_EQ(Words("DashCoinPrice"), ln::FormatN0(tree.CoinPrice(3)));
    EXPECT_EQ(Words("DashInfo"), kCooldown);
    EXPECT_TRUE(Same(ColourOf("DashUpgradeText"), tree.Toi));
    EXPECT_EQ(tree.up, StarTreeUp::upRoi);
    Tap("Button_UpgradeDash");
    EXPECT_EQ(ln::Prefs::GetInt("DashLevel"), 0);
    EXPECT_EQ(Wallet("Coin"), 100000);
}

TEST_F(UpgradeTreesTest, ExactlyEnoughLeavesTheWalletEmptyAndOneShortOfEitherRefuses) {
    ln::Prefs::SetInt("DashLevel", 2);
    Lobby(0, 0);
    OpenTree("Dash");
    StarTree& tree = TreeOf("Dash");
    const int coins = tree.CoinPrice(3), diamonds = tree.DmPrice(3);
    // Both prices must be above zero, or "one short" would mean a negative wallet and a case would
    // no longer test its own currency.
    ASSERT_GT(coins, 0);
    ASSERT_GT(diamonds, 0);
    struct Case {
        int coin, dm;
        bool bought;
    };
    // The two refusals come first because they leave the level at 2 with node 3 still next. The
    // buy raises the level to 3, so it has to be last.
    for (const Case c : {Case{coins - 1, diamonds, false}, Case{coins, diamonds - 1, false}, Case{coins, diamonds, true}}) {
        SCOPED_TRACE(std::to_string(c.coin) + " coins, " + std::to_string(c.dm) + " diamonds");
        // The wallet is changed behind the screen's back, so the screen is closed and opened again
        // before the tree's colour and state are checked against it.
        ln::Prefs::SetInt("Coin", c.coin);
        ln::Prefs::SetInt("DM", c.dm);
        Tap("Button_CloseUpgrades");
        OpenTree("Dash");
        EXPECT_TRUE(Same(ColourOf("DashUpgradeText"), c.bought ? tree.Sang : tree.KoDuCoin));
        EXPECT_EQ(tree.up, c.bought ? StarTreeUp::okUpDc : StarTreeUp::thieuTien);
        Tap("Button_UpgradeDash");
        EXPECT_EQ(ln::Prefs::GetInt("DashLevel"), c.bought ? 3 : 2);
        EXPECT_EQ(Wallet("Coin"), c.bought ? 0 : c.coin);
        EXPECT_EQ(Wallet("DM"), c.bought ? 0 : c.dm);
    }
    Seconds(2.5);  // the screen's counters count down
    EXPECT_EQ(Words("UpgradeCoinText"), "0");
    EXPECT_EQ(Words("UpgradeDMText"), "0");
    // Closing the screen brings the lobby's wallet up to date.
    Tap("Button_CloseUpgrades");
    EXPECT_EQ(Words("CoinText"), "0");
}

TEST_F(UpgradeTreesTest, TheSixthDashNodeRaisesTheShieldBadgeAndSelectsTheLast) {
    ln::Prefs::SetInt("DashLevel", 5);
    Lobby(100000, 10000);
    OpenTree("Dash");
    EXPECT_FALSE(Shown("Shield"));
    EXPECT_EQ(TreeOf("Dash").selected, 6);
    Tap("Button_UpgradeDash");
    EXPECT_EQ(ln::Prefs::GetInt("DashLevel"), 6);
    EXPECT_TRUE(Shown("Shield"));
    EXPECT_EQ(TreeOf("Dash").selected, 7);
    EXPECT_EQ(Words("DashInfo"), kBearTraps);
}

TEST_F(UpgradeTreesTest, AfterABuyInOneTreeTheOthersCountTheSmallerWallet) {
    // The lobby opens with an empty wallet just to read the two prices; the coins are set
    // afterwards. Diamonds stay at 0 throughout, so the test relies on the first node of both
    // trees costing coins alone.
    Lobby(0, 0);
    OpenTree("Dash");
    const int dash1 = TreeOf("Dash").CoinPrice(1);
    const int fi1 = Component<game::StarTreeFi>("Fi").CoinPrice(1);
    // Exactly enough for both nodes: after the dash buy, fi1 coins are left, the Fi tree must
    // still offer its node, and buying it brings the wallet to 0.
    ln::Prefs::SetInt("Coin", dash1 + fi1);
    Tap("Button_CloseUpgrades");
    OpenTree("Dash");
    Tap("Button_UpgradeDash");
    // The shuriken tree is hidden but already knows the wallet.
    EXPECT_EQ(Component<game::StarTreeFi>("Fi").coin, fi1);
    Tap("Tab_Fi");
    EXPECT_EQ(Component<game::StarTreeFi>("Fi").up, StarTreeUp::okUpDc);
    Tap("Button_UpgradeFi");
    EXPECT_EQ(ln::Prefs::GetInt("FiLevel"), 1);
    EXPECT_EQ(Wallet("Coin"), 0);
}

// ---- what the level run makes of it -------------------------------------------------------------

class UpgradeValuesTest : public lntest::ShopTest {
protected:
    // Loads a new level, which works out its skill values from the prefs at its start. Prefs must
    // therefore be set before the call, and the returned log belongs to that run. The fields
    // override the level's settings, such as lvBoss.
    game::MainEventsLog& Run(const char* name = "UpgradeRun", const nlohmann::json& fields = nlohmann::json::object()) {
        LoadFrame(name, fields, 5.0f, "Ninja");
        return Controller();
    }
    static game::NinjaMovementScript& Ninja() {
        return *ln::GameObject::FindWithTag("Player")->GetComponent<game::NinjaMovementScript>();
    }
};

TEST_F(UpgradeValuesTest, EveryLevelOfTheTreesGivesTheNextRunItsSkillValues) {
    // Each table is indexed by level, with entry 0 for no upgrades, and each step is what that
    // node's words promise. At level 4 the HP tree has given two lives and two shield nodes: 3 + 1
    // + 1 = 5 lives and 8 + 2 + 2 = 12 seconds.
    const int crit[] = {6, 9, 12, 16, 20, 25, 30, 35};
    const float shield[] = {8, 8, 10, 10, 12, 12, 15, 15};
    const float transCoolDown[] = {12, 11, 11, 10, 10, 9, 9, 7};
    const float transTime[] = {4, 4, 5, 5, 6, 6, 7, 7};
    const float dashCoolDown[] = {16, 15, 14, 13, 12, 11, 10, 9};
    const int lives[] = {3, 4, 4, 5, 5, 6, 6, 7};
    for (int level = 0; level <= 7; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        for (const char* key : {"DashLevel", "FiLevel", "HPLevel", "TransLevel"}) ln::Prefs::SetInt(key, level);
        game::MainEventsLog& run = Run();
        EXPECT_EQ(run.crit, crit[level]);
        EXPECT_FLOAT_EQ(run.timeBV, shield[level]);
        EXPECT_FLOAT_EQ(run.transCoolDown, transCoolDown[level]);
        EXPECT_FLOAT_EQ(run.transTime, transTime[level]);
        EXPECT_FLOAT_EQ(run.dashCoolDown, dashCoolDown[level]);
        EXPECT_EQ(run.run.Life, lives[level]);
        EXPECT_EQ(Ninja().MaxSkillDash, level == 7);
        // The player keeps its own copy of the values, so they are checked there as well as in the
        // log.
        EXPECT_FLOAT_EQ(Ninja().DashCoolDown, dashCoolDown[level]);
        EXPECT_FLOAT_EQ(Ninja().timeBV, shield[level]);
    }
}

TEST_F(UpgradeValuesTest, TheBoostersAddToTheTreesAndBossAndTutorialLevelsKeepTheirLives) {
    struct Case {
        int life, timeDash, hpLevel, dashLevel;
        int lives;
        float dash;
    };
    // Life and timeDash are the stored starting values, 16 being the dash cooldown without the
    // booster. In the second case HP level 3 includes life nodes 1 and 3, so 5 + 2 = 7 lives, and
    // 16 - 2 = 14 seconds. With everything, 8 + 4 = 12 lives and 11 - 7 = 4 seconds.
    const Case cases[] = {
        {8, 11, 0, 0, 8, 11},   // both boosters, no upgrades
        {5, 16, 3, 2, 7, 14},   // five lives and two nodes of life; two dash nodes
        {8, 11, 7, 7, 12, 4},   // everything bought
    };
    for (const Case& c : cases) {
        ln::Prefs::DeleteAll();
        ln::Prefs::SetInt("Life", c.life);
        ln::Prefs::SetInt("TimeDashCoolDown", c.timeDash);
        ln::Prefs::SetInt("HPLevel", c.hpLevel);
        ln::Prefs::SetInt("DashLevel", c.dashLevel);
        game::MainEventsLog& run = Run();
        EXPECT_EQ(run.run.Life, c.lives) << c.life << " + " << c.hpLevel;
        EXPECT_FLOAT_EQ(run.dashCoolDown, c.dash) << c.timeDash << " - " << c.dashLevel;
    }
    // A boss arena starts with 3 lives and the tutorial with 10, whatever was bought.
    EXPECT_EQ(Run("UpgradeBoss", {{"lvBoss", true}}).run.Life, 3);
    // The last case's prefs are still stored and would give 12 lives on an ordinary level, which
    // is what makes the fixed numbers meaningful.
    EXPECT_EQ(Run("UpgradeTutorial", {{"currentLevel", "Truc1"}}).run.Life, 10);
}

TEST_F(UpgradeValuesTest, NodesBoughtInTheLobbyChangeTheNextRun) {
    Lobby(100000, 10000);
    Tap("Button_Upgrades");
    for (const char* tree : {"Dash", "Fi", "HP", "Trans"}) {
        Tap(std::string("Tab_") + tree);
        Tap(std::string("Button_Upgrade") + tree);
    }
    // The loop ends on the Trans tab, so the HP tab has to be shown again before its button can be
    // tapped.
    Tap("Tab_HP");
    Tap("Button_UpgradeHP");  // the health tree's second node: a longer shield
    Tap("Button_CloseUpgrades");
    game::MainEventsLog& run = Run();
    EXPECT_FLOAT_EQ(run.dashCoolDown, 15.0f);
    EXPECT_EQ(run.crit, 9);
    EXPECT_EQ(run.run.Life, 4);
    EXPECT_FLOAT_EQ(run.timeBV, 10.0f);
    EXPECT_FLOAT_EQ(run.transCoolDown, 11.0f);
    // Still the starting 4 seconds: the first Trans node shortens the cooldown, and the duration
    // grows from the second node on.
    EXPECT_FLOAT_EQ(run.transTime, 4.0f);
}

}  // namespace
