// The shop screen and its three tabs, and the hero screen, on the shipped lobby: the weapon tab
// opened every time, tabs that keep their state when tapped again, the confirmation pop-up's
// callbacks; buying shurikens, disguises, heroes and boosters with exactly enough, one short and
// twice; equipping only what is owned; the previews on the stage; and what the shop equipped
// reaching the next level run.
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/NumberFormat.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameEnums.h"
#include "game/player/NinjaMovementScript.h"
#include "game/player/NinjaSkin.h"
#include "game/shop/ItemShop.h"
#include "game/shop/ShopHeroScript.h"
#include "game/tutorial/WeaponShopGuide.h"
#include "game/weapons/FiTieuPool.h"
#include "game/shop/ShopFixture.h"

namespace {

using game::ItemShop;

const char* const kLobbyItems[] = {"Button_Play", "Button_Shop", "CoinPanel", "LivesPanel"};

class ShopScreenTest : public lntest::ShopTest {
protected:
    static bool ShownAt(const std::string& path) {
        ln::GameObject* go = At(path);
        return go && go->activeInHierarchy();
    }
    static bool Same(ln::Color a, const std::string& hex) {
        ln::Color b;
        std::string err;
        EXPECT_TRUE(ln::DecodeColor(hex, b, err)) << err;
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
    }
    void Close() {
        if (Shown("ShopPanel")) Tap("Button_CloseShop");
        if (Shown("HeroPanel")) Tap("Button_CloseHeroes");
    }
};

TEST_F(ShopScreenTest, TheShopOpensOnTheWeaponTabEveryTimeAndTakesTheWholeView) {
    Lobby(5000, 400);
    OpenShop();
    EXPECT_TRUE(Shown("ShopPanel"));
    EXPECT_TRUE(Shown("Weapons"));
    EXPECT_FALSE(Shown("Disguises"));
    EXPECT_FALSE(Shown("Boosters"));
    EXPECT_TRUE(ShownAt("Tab_Weapons/Glow"));
    EXPECT_FALSE(ShownAt("Tab_Disguises/Glow"));
    EXPECT_EQ(Words("ShopCoinText"), "5,000");
    EXPECT_EQ(Words("ShopDMText"), "400");
    // The screen covers the lobby: its own buttons and counters are put away, the dojo is behind.
    for (const char* lobbyItem : kLobbyItems) EXPECT_FALSE(Shown(lobbyItem)) << lobbyItem;
    EXPECT_TRUE(Shown("ShopBackdrop"));
    EXPECT_TRUE(Shown("ShopStage"));

    Tap("Tab_Disguises");
    EXPECT_TRUE(Shown("Disguises"));
    EXPECT_FALSE(Shown("Weapons"));
    EXPECT_TRUE(ShownAt("Tab_Disguises/Glow"));
    EXPECT_FALSE(ShownAt("Tab_Weapons/Glow"));
    Seconds(0.3);  // the tab's pulse ends
    // The selected tab tapped again keeps its content and does not pulse.
    Tap("Tab_Disguises");
    EXPECT_TRUE(Shown("Disguises"));
    EXPECT_FALSE(ln::Tweens::IsTweening(&Find("Tab_Disguises")->transform()));

    Tap("Button_CloseShop");
    EXPECT_FALSE(Shown("ShopPanel"));
    for (const char* lobbyItem : kLobbyItems) EXPECT_TRUE(Shown(lobbyItem)) << lobbyItem;
    EXPECT_FALSE(Shown("ShopBackdrop"));
    EXPECT_FALSE(Shown("ShopStage"));
    // Opened again: the weapon tab, whatever was last shown.
    OpenShop();
    EXPECT_TRUE(Shown("Weapons"));
    EXPECT_FALSE(Shown("Disguises"));
}

TEST_F(ShopScreenTest, AFirstVisitOwnsTheSteelStarShowsItInUseAndThrowsIt) {
    Lobby(0, 0);
    ASSERT_FALSE(ln::Prefs::HasKey("TypeFiTieuUsed"));
    OpenShop();
    EXPECT_EQ(ln::Prefs::GetInt("TypeFiTieuUsed"), 0);
    EXPECT_EQ(ln::Prefs::GetInt("tieu0"), 1);
    EXPECT_TRUE(ShownAt("Weapon_tieu0/InUse"));
    EXPECT_FALSE(ShownAt("Weapon_tieu0/Price"));
    EXPECT_TRUE(ShownAt("Weapon_tieu0/Glow"));
    EXPECT_FALSE(ShownAt("Weapon_tieu1/Glow"));
    EXPECT_EQ(Words("Weapon_tieu1/Price"), "1,500");
    EXPECT_TRUE(ShownAt("Weapon_tieu2/Price/Diamond"));
    EXPECT_EQ(Words("Weapon_tieu2/Price"), "120");
    // The equipped star is selected: the choice says it is in use.
    ASSERT_TRUE(Shown("Button_ChoiceWeapon"));
    EXPECT_EQ(Words("TextChoiceWeapon"), ItemShop::kUsedText);
    // The stage throws it at once and again every second.
    auto& guide = Component<game::WeaponShopGuide>("ShopStage");
    EXPECT_EQ(guide.indexTypeFiTieu, 0);
    EXPECT_TRUE(Shown("Fi0"));
    // Thrown again every second, each star reaching the straw target before the next is thrown.
    Seconds(2.4);
    EXPECT_EQ(Played("HitSound").size(), 3u);
    Tap("Weapon_tieu1");
    EXPECT_EQ(guide.indexTypeFiTieu, 1);
    EXPECT_TRUE(Shown("Fi1"));
}

TEST_F(ShopScreenTest, AShurikenIsBoughtWithExactlyEnoughRefusedOneShortAndBoughtOnce) {
    struct Case {
        const char* item;
        int index, coins, diamonds;
        bool bought;
        int coinsAfter, diamondsAfter;
    };
    const Case cases[] = {
        {"tieu1", 1, 1500, 0, true, 0, 0},            // coins, exactly enough
        {"tieu1", 1, 1499, 9999, false, 1499, 9999},  // coins, one short (diamonds do not pay for it)
        {"tieu2", 2, 100000, 119, false, 100000, 119},  // diamonds, one short with plenty of coins
        {"tieu2", 2, 0, 120, true, 0, 0},             // diamonds, exactly enough
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " with " + std::to_string(c.coins) + " coins, " + std::to_string(c.diamonds) +
                     " diamonds");
        ln::Prefs::DeleteAll();
        analytics_->events.clear();
        Lobby(c.coins, c.diamonds);
        OpenShop();
        const std::string card = std::string("Weapon_") + c.item;
        Tap(card);
        EXPECT_EQ(Words("TextChoiceWeapon"), ItemShop::kBuyText);
        EXPECT_TRUE(Same(ColourOf("TextChoiceWeapon"), c.bought ? "#ffd23f" : "#ff5a4a"));
        const int refusals = Clicks("clickLevelFalse");
        const int buys = Clicks("clickBuy");
        Tap("Button_ChoiceWeapon");
        EXPECT_EQ(ln::Prefs::GetInt("Coin"), c.coinsAfter);
        EXPECT_EQ(ln::Prefs::GetInt("DM"), c.diamondsAfter);
        EXPECT_EQ(ln::Prefs::GetInt(c.item), c.bought ? 1 : 0);
        EXPECT_EQ(ln::Prefs::GetInt("TypeFiTieuUsed"), c.bought ? c.index : 0);
        EXPECT_FALSE(ln::Prefs::store().dirty());
        const std::string event = "ShopFiTieu_123";
        if (!c.bought) {
            EXPECT_EQ(Clicks("clickLevelFalse"), refusals + 1);
            EXPECT_TRUE(Events(event).empty());
            EXPECT_TRUE(Shown("Button_ChoiceWeapon"));
            continue;
        }
        EXPECT_EQ(Clicks("clickBuy"), buys + 1);
        ASSERT_EQ(Events(event).size(), 1u);
        EXPECT_EQ(Events(event)[0].params, (ln::AnalyticsParams{{event, c.item}}));
        // Bought and worn at once: the list is redrawn and nothing is selected.
        EXPECT_TRUE(ShownAt(card + "/InUse"));
        EXPECT_FALSE(ShownAt(card + "/Price"));
        EXPECT_FALSE(Shown("Button_ChoiceWeapon"));
        Seconds(2.5);  // the counters count down to the wallet
        EXPECT_EQ(Words("ShopCoinText"), ln::FormatN0(c.coinsAfter));
        EXPECT_EQ(Words("ShopDMText"), ln::FormatN0(c.diamondsAfter));
        // The same star again: in use, refused, nothing charged twice.
        Tap(card);
        EXPECT_EQ(Words("TextChoiceWeapon"), ItemShop::kUsedText);
        Tap("Button_ChoiceWeapon");
        EXPECT_EQ(ln::Prefs::GetInt("Coin"), c.coinsAfter);
        EXPECT_EQ(ln::Prefs::GetInt("DM"), c.diamondsAfter);
        EXPECT_EQ(Events(event).size(), 1u);
        // The lobby's wallet is brought up to date when the shop closes.
        Tap("Button_CloseShop");
        EXPECT_EQ(Words("CoinText"), ln::FormatN0(c.coinsAfter));
    }
}

TEST_F(ShopScreenTest, ADisguiseBoughtIsOwnedUntilWornAndOnlyOwnedOnesCanBeWorn) {
    Lobby(600, 0);
    OpenShop();
    Tap("Tab_Disguises");
    // The lobby's first start owns the stump and wears the bamboo.
    EXPECT_TRUE(ShownAt("Disguise_0/InUse"));
    EXPECT_TRUE(ShownAt("Disguise_1/Owned"));
    EXPECT_EQ(Words("Disguise_2/Price"), "600");

    // A boulder for exactly its 600 coins: owned, not worn.
    Tap("Disguise_2");
    EXPECT_EQ(Words("TextChoiceDisguise"), ItemShop::kBuyText);
    Tap("Button_ChoiceDisguise");
    EXPECT_EQ(ln::Prefs::GetInt("Coin"), 0);
    EXPECT_EQ(ln::Prefs::GetInt("shop/item2"), 1);
    EXPECT_EQ(ln::Prefs::GetString("TransInUse"), "shop/item1");
    EXPECT_FALSE(ln::Prefs::store().dirty());
    EXPECT_TRUE(ShownAt("Disguise_2/Owned"));
    EXPECT_TRUE(Events("ShopFiTieu_123").empty());  // only shurikens are reported

    // A barrel one short (0 of 900): refused, not owned, not worn.
    Tap("Disguise_3");
    EXPECT_EQ(Words("TextChoiceDisguise"), ItemShop::kBuyText);
    EXPECT_TRUE(Same(ColourOf("TextChoiceDisguise"), "#ff5a4a"));
    Tap("Button_ChoiceDisguise");
    EXPECT_EQ(ln::Prefs::GetInt("shop/item3"), 0);
    EXPECT_EQ(ln::Prefs::GetString("TransInUse"), "shop/item1");

    // The boulder is worn with "use"; the worn one refuses.
    Tap("Disguise_2");
    EXPECT_EQ(Words("TextChoiceDisguise"), ItemShop::kUseText);
    Tap("Button_ChoiceDisguise");
    EXPECT_EQ(ln::Prefs::GetString("TransInUse"), "shop/item2");
    EXPECT_FALSE(ln::Prefs::store().dirty());
    EXPECT_TRUE(ShownAt("Disguise_2/InUse"));
    // The bamboo a fresh profile wears is not owned (the lobby owns the stump): it is for the taking.
    EXPECT_TRUE(ShownAt("Disguise_0/Price"));
    EXPECT_EQ(Words("Disguise_0/Price"), "FREE");
    Tap("Disguise_2");
    EXPECT_EQ(Words("TextChoiceDisguise"), ItemShop::kUsedText);
    const int refusals = Clicks("clickLevelFalse");
    Tap("Button_ChoiceDisguise");
    EXPECT_EQ(Clicks("clickLevelFalse"), refusals + 1);
}

TEST_F(ShopScreenTest, TheDisguisePreviewShowsTheSelectedDisguiseEveryFewSeconds) {
    Lobby(0, 0);
    OpenShop();
    Tap("Tab_Disguises");
    Tap("Disguise_4");  // the stone lantern
    Seconds(2.8);
    EXPECT_TRUE(Shown("Ninja"));
    EXPECT_FALSE(Shown("Item4"));
    Seconds(0.4);  // three seconds after the selection
    EXPECT_FALSE(Shown("Ninja"));
    EXPECT_TRUE(Shown("Item4"));
    Seconds(3.0);  // the preview ends in a puff: the ninja again
    EXPECT_TRUE(Shown("Ninja"));
    EXPECT_FALSE(Shown("Item4"));
    Seconds(3.1);  // and the next one three seconds later
    EXPECT_TRUE(Shown("Item4"));
    // Leaving the tab puts the stage back: the ninja in view, no disguise out.
    Tap("Tab_Weapons");
    Tap("Tab_Disguises");
    EXPECT_TRUE(Shown("Ninja"));
    EXPECT_FALSE(Shown("Item4"));
}

TEST_F(ShopScreenTest, AHeroIsBoughtThroughThePopUpWornAtOnceAndRefusedOneShort) {
    Lobby(0, 400);
    Tap("Button_Heroes");
    // The equipped hero's card: highlighted, previewed, in use; nothing selected yet.
    EXPECT_TRUE(ShownAt("Hero_LEO/InUse"));
    EXPECT_TRUE(ShownAt("Hero_LEO/Glow"));
    EXPECT_TRUE(Shown("Leo"));
    EXPECT_FALSE(Shown("Button_HeroBuy"));
    EXPECT_EQ(Words("HeroDMText"), "400");

    Tap("Hero_CORY");
    EXPECT_TRUE(Shown("Cory"));
    EXPECT_FALSE(Shown("Leo"));
    EXPECT_TRUE(Shown("Button_HeroBuy"));
    EXPECT_FALSE(Shown("Button_HeroUse"));
    EXPECT_EQ(Words("HeroPrice"), "400");
    Tap("Button_HeroBuy");
    ASSERT_TRUE(Shown("HeroPopup"));
    EXPECT_TRUE(ShownAt("HeroPopup/Frame/Panel/Confirm"));
    EXPECT_FALSE(ShownAt("HeroPopup/Frame/Panel/NotEnough"));
    EXPECT_EQ(Words("HeroPopupPrice"), "400");
    Tap("Button_HeroPopupYes");
    EXPECT_FALSE(Shown("HeroPopup"));
    EXPECT_EQ(ln::Prefs::GetInt("CORY"), 1);
    EXPECT_EQ(ln::Prefs::GetInt("SkinHeroUsed"), static_cast<int>(game::SkinHero::CORY));
    EXPECT_EQ(ln::Prefs::GetInt("DM"), 0);
    EXPECT_FALSE(ln::Prefs::store().dirty());
    ASSERT_EQ(Events("ShopHero_123").size(), 1u);
    EXPECT_EQ(Events("ShopHero_123")[0].params, (ln::AnalyticsParams{{"ShopHero_123", "CORY"}}));
    // Worn at once: the used button, and the card's in-use mark pops up.
    EXPECT_TRUE(Shown("Button_HeroUsed"));
    EXPECT_FALSE(Shown("Button_HeroBuy"));
    EXPECT_TRUE(ShownAt("Hero_CORY/InUse"));
    EXPECT_FALSE(ShownAt("Hero_LEO/InUse"));
    EXPECT_LT(At("Hero_CORY/InUse")->transform().localScale().x, 0.5f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(At("Hero_CORY/InUse")->transform().localScale().x, 1.0f);
    // Closing the screen shows him in the lobby.
    Tap("Button_CloseHeroes");
    EXPECT_TRUE(Shown("HeroCory"));
    EXPECT_FALSE(Shown("HeroLeo"));
    EXPECT_EQ(Words("DMText"), "0");

    // MIAH for 600 with 599: the pop-up says so, and its button buys nothing and closes the screen.
    ln::Prefs::SetInt("DM", 599);
    Tap("Button_Heroes");
    Tap("Hero_MIAH");
    Tap("Button_HeroBuy");
    EXPECT_TRUE(ShownAt("HeroPopup/Frame/Panel/NotEnough"));
    EXPECT_FALSE(ShownAt("HeroPopup/Frame/Panel/Confirm"));
    Tap("Button_HeroPopupOk");
    EXPECT_EQ(ln::Prefs::GetInt("MIAH"), 0);
    EXPECT_EQ(ln::Prefs::GetInt("DM"), 599);
    EXPECT_EQ(ln::Prefs::GetInt("SkinHeroUsed"), static_cast<int>(game::SkinHero::CORY));
    EXPECT_FALSE(Shown("HeroPanel"));
    EXPECT_EQ(Events("ShopHero_123").size(), 1u);
}

TEST_F(ShopScreenTest, OnlyOwnedHeroesCanBeWornAndAProfileWithoutDiamondsStartsRich) {
    ln::Prefs::SetInt("ALENA", 1);
    Lobby(0, 0);
    Tap("Button_Heroes");
    // Not owned: only the buy button; owned: use.
    Tap("Hero_MIAH");
    EXPECT_TRUE(Shown("Button_HeroBuy"));
    EXPECT_FALSE(Shown("Button_HeroUse"));
    Tap("Hero_ALENA");
    EXPECT_TRUE(Shown("Button_HeroUse"));
    EXPECT_FALSE(Shown("Button_HeroBuy"));
    Tap("Button_HeroUse");
    EXPECT_EQ(ln::Prefs::GetInt("SkinHeroUsed"), static_cast<int>(game::SkinHero::ALENA));
    EXPECT_FALSE(ln::Prefs::store().dirty());
    EXPECT_TRUE(Shown("Button_HeroUsed"));
    EXPECT_TRUE(ShownAt("Hero_ALENA/InUse"));
    Tap("Button_CloseHeroes");

    // The hero screen opened on a profile that has no diamonds at all gives it 150,000.
    ln::Prefs::DeleteKey("DM");
    Tap("Button_Heroes");
    EXPECT_EQ(ln::Prefs::GetInt("DM"), game::ShopHeroScript::kStartingDiamonds);
    EXPECT_EQ(Words("HeroDMText"), "150,000");
}

TEST_F(ShopScreenTest, BoostersAreBoughtOnceThroughThePopUpAndTheirEffectsOnlyEverRise) {
    Lobby(0, 900);
    OpenShop();
    Tap("Tab_Boosters");
    EXPECT_EQ(Words("Booster_FiveLife/Price/Text"), "300");
    EXPECT_EQ(Words("Booster_EightLife/Price/Text"), "600");
    EXPECT_EQ(Words("Booster_DashCoolDown/Price/Text"), "300");

    // Five lives offered, then declined: nothing runs, and the next offer runs only its own buy.
    Tap("Booster_FiveLife");
    ASSERT_TRUE(Shown("ShopPopup"));
    EXPECT_EQ(Words("ShopPopupPrice"), "300");
    Tap("Button_ShopPopupNo");
    EXPECT_FALSE(Shown("ShopPopup"));
    EXPECT_EQ(ln::Prefs::GetInt("DM"), 900);
    Tap("Booster_EightLife");
    EXPECT_EQ(Words("ShopPopupPrice"), "600");
    Tap("Button_ShopPopupYes");
    EXPECT_EQ(ln::Prefs::GetInt("DM"), 300);
    EXPECT_EQ(ln::Prefs::GetInt("EightLifeBoosterPref"), 1);
    EXPECT_EQ(ln::Prefs::GetInt("FiveLifeBoosterPref"), 0);
    EXPECT_EQ(ln::Prefs::GetInt("Life"), 8);
    EXPECT_FALSE(ln::Prefs::store().dirty());  // the flag and the lives are saved with the diamonds
    EXPECT_FALSE(Interactable("Booster_EightLife"));
    EXPECT_TRUE(ShownAt("Booster_EightLife/Purchased"));
    EXPECT_FALSE(ShownAt("Booster_EightLife/Price"));
    // A bought booster's button takes no more taps.
    Tap("Booster_EightLife");
    EXPECT_FALSE(Shown("ShopPopup"));

    // Five lives after eight: bought (with exactly enough), but the lives stay at eight.
    Tap("Booster_FiveLife");
    Tap("Button_ShopPopupYes");
    EXPECT_EQ(ln::Prefs::GetInt("DM"), 0);
    EXPECT_EQ(ln::Prefs::GetInt("FiveLifeBoosterPref"), 1);
    EXPECT_EQ(ln::Prefs::GetInt("Life"), 8);
    EXPECT_TRUE(ShownAt("Booster_FiveLife/Purchased"));

    // The quick dash one short: the pop-up says so and its button buys nothing.
    Tap("Booster_DashCoolDown");
    EXPECT_TRUE(ShownAt("ShopPopup/Frame/Panel/NotEnough"));
    Tap("Button_ShopPopupOk");
    EXPECT_FALSE(Shown("ShopPopup"));
    EXPECT_EQ(ln::Prefs::GetInt("DashCoolDownBoosterPref"), 0);
    EXPECT_FALSE(ln::Prefs::HasKey("TimeDashCoolDown"));
    EXPECT_TRUE(Interactable("Booster_DashCoolDown"));
    ln::Prefs::SetInt("DM", 300);
    Tap("Tab_Weapons");
    Tap("Tab_Boosters");  // shown again: the wallet is read again
    Tap("Booster_DashCoolDown");
    Tap("Button_ShopPopupYes");
    EXPECT_EQ(ln::Prefs::GetInt("TimeDashCoolDown"), 11);
    EXPECT_EQ(ln::Prefs::GetInt("DashCoolDownBoosterPref"), 1);
    EXPECT_EQ(ln::Prefs::GetInt("DM"), 0);
}

TEST_F(ShopScreenTest, WhatTheShopsEquipIsWhatTheNextLevelRunWears) {
    ln::Prefs::SetInt("CORY", 1);
    Lobby(1500, 120);
    OpenShop();
    Tap("Weapon_tieu2");
    Tap("Button_ChoiceWeapon");
    Tap("Tab_Disguises");
    ln::Prefs::SetInt("shop/item3", 1);
    Tap("Tab_Weapons");
    Tap("Tab_Disguises");
    Tap("Disguise_3");
    Tap("Button_ChoiceDisguise");
    Tap("Button_CloseShop");
    Tap("Button_Heroes");
    Tap("Hero_CORY");
    Tap("Button_HeroUse");
    Tap("Button_CloseHeroes");

    LoadFrame("ShopRun", {}, 5.0f, "Ninja");
    ln::GameObject* ninja = ln::GameObject::FindWithTag("Player");
    ASSERT_NE(ninja, nullptr);
    auto* skin = ninja->GetComponentInChildren<game::NinjaSkin>(true);
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->skinName, game::SkinHero::CORY);
    auto& pool = *ln::GameObject::FindWithTag("Pool")->GetComponent<game::FiTieuPool>();
    ASSERT_FALSE(pool.FiR.empty());
    EXPECT_EQ(pool.FiR[0]->gameObject().name, "FiTieu2(Clone)");
    ln::GameObject* disguise = ninja->GetComponent<game::NinjaMovementScript>()->Transformer.get();
    ASSERT_NE(disguise, nullptr);
    ASSERT_NE(disguise->GetComponent<ln::SpriteRenderer>()->sprite, nullptr);
    EXPECT_EQ(disguise->GetComponent<ln::SpriteRenderer>()->sprite->name, "item3");
}

}  // namespace
