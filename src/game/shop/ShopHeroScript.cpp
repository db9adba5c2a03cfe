/*
 * Runs the hero screen, where the selected card decides whether the use, used or buy button shows.
 * Buying goes through the confirmation pop-up to ConfirmPurchase, which stores the ownership and
 * the diamonds and then equips the hero through SetUseHero; the use button goes to SetUseHero
 * directly. Cards are kept in `listItemHero` so that a new selection or a new hero reaches all of
 * them. The lobby reloads its hero when the close button is used and its wallet whenever the
 * screen is disabled.
 */
#include "game/shop/ShopHeroScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/core/CommonFunctions.h"
#include "game/core/GlobalVariable.h"
#include "game/core/TweenChangeValue.h"
#include "game/lobby/mainlv.h"
#include "game/services/AnalyticsEvents.h"
#include "game/shop/ConfirmPurchasePopupScript.h"
#include "game/shop/ItemHeroScript.h"
#include "game/shop/ShopWallet.h"

namespace game {

LN_DEFINE_TYPE(ShopHeroScript)

void ShopHeroScript::Describe(ln::TypeBuilder<ShopHeroScript>& t) {
    t.Field("itemSelected", &ShopHeroScript::itemSelected)
        .Field("usedBtn", &ShopHeroScript::usedBtn)
        .Field("useBtn", &ShopHeroScript::useBtn)
        .Field("buyBtn", &ShopHeroScript::buyBtn)
        .Field("closeBtn", &ShopHeroScript::closeBtn)
        .Field("priceTxt", &ShopHeroScript::priceTxt)
        .Field("heroUsed", &ShopHeroScript::heroUsed)
        .Field("mainLobby", &ShopHeroScript::mainLobby)
        .Field("confirmPurchasePopupScript", &ShopHeroScript::confirmPurchasePopupScript)
        .Field("coinText", &ShopHeroScript::coinText)
        .Field("dmText", &ShopHeroScript::dmText)
        .Field("coin", &ShopHeroScript::coin)
        .Field("dm", &ShopHeroScript::dm)
        .Field("state", &ShopHeroScript::state);
    t.Message("OnClickBuyBtn", &ShopHeroScript::OnClickBuyBtn)
        .Message("ConfirmPurchase", &ShopHeroScript::ConfirmPurchase)
        .Message("OnClickUseBtn", &ShopHeroScript::OnClickUseBtn)
        .Message("SetUseHero", &ShopHeroScript::SetUseHero)
        .Message("RefreshSkinHero", &ShopHeroScript::RefreshSkinHero)
        .Message("OnClickCloseBtn", &ShopHeroScript::OnClickCloseBtn)
        .Message("GetCoin", &ShopHeroScript::GetCoin)
        .Message("SetCoin", &ShopHeroScript::SetCoin)
        .Message("SetDiamond", &ShopHeroScript::SetDiamond);
}

namespace {
template <class F>
void Bind(const ln::Ref<ln::Button>& button, F handler) {
    if (ln::Button* b = button.get()) b->onClick.AddListener(handler);
}
// Shows or hides the whole button object; its interactable state is not touched.
void ShowButton(const ln::Ref<ln::Button>& button, bool on) {
    if (ln::Button* b = button.get()) b->gameObject().SetActive(on);
}
}  // namespace

void ShopHeroScript::Awake() {
    Bind(buyBtn, [this] { OnClickBuyBtn(); });
    Bind(useBtn, [this] { OnClickUseBtn(); });
    Bind(closeBtn, [this] { OnClickCloseBtn(); });
    if (ln::GameObject* lobby = ln::GameObject::FindWithTag("MainCanvas")) mainLobby = lobby->GetComponent<mainlv>();
    // The first hero is always owned.
    ln::Prefs::SetInt(SkinHeroName(SkinHero::LEO), 1);
}

void ShopHeroScript::OnEnable() {
    GetCoin();
    // Without this, picking the same card after reopening would count as a repeat in SelectItem,
    // and no button would appear.
    itemSelected.reset();
    ActiveButtonChoices(false);
}

void ShopHeroScript::OnDisable() {
    if (mainlv* lobby = mainLobby.get()) lobby->GetCoin();
}

// Null and already listed cards are ignored, so a card may add itself more than once and still be
// refreshed once.
void ShopHeroScript::AddItem(ItemHeroScript* item) {
    if (item && std::find(listItemHero.begin(), listItemHero.end(), item) == listItemHero.end()) listItemHero.emplace_back(item);
}

void ShopHeroScript::SelectItem(ItemHeroScript* item) {
    if (mainlv* lobby = mainLobby.get()) lobby->ClickLevelSellect();
    // The click has already sounded, even for a null card or a repeat. A repeat stops here and
    // leaves the buttons as they are.
    if (!item || itemSelected.get() == item) return;
    itemSelected = item;
    // Unselects every listed card, the chosen one included; this method does not mark the chosen
    // card itself.
    for (const auto& card : listItemHero)
        if (ItemHeroScript* c = card.get()) c->UnSelect();
    CheckStateHero(item);
}

// Equipped is tested before owned, because a hero that is both must show the used button, not the
// use button. The price is written only for a hero still to be bought, before its button appears.
void ShopHeroScript::CheckStateHero(ItemHeroScript* item) {
    if (!item) return;
    if (item->IsEquipped()) {
        SetActiveButton(StateHero::USED);
    } else if (ItemHeroScript::IsPurchasedHero(SkinHeroName(item->itemName))) {
        SetActiveButton(StateHero::PURCHASED);
    } else {
        if (ln::Text* t = priceTxt.get()) t->text = ln::FormatN0(item->price);
        SetActiveButton(StateHero::BUY);
    }
}

// Exactly one of the three buttons is on for a given state: PURCHASED shows use, USED shows used,
// BUY shows buy.
void ShopHeroScript::SetActiveButton(StateHero s) {
    state = s;
    ShowButton(useBtn, s == StateHero::PURCHASED);
    ShowButton(usedBtn, s == StateHero::USED);
    ShowButton(buyBtn, s == StateHero::BUY);
}

// Sets all three buttons alike and leaves `state` as it was, so after a call with false `state`
// still names the last button shown.
void ShopHeroScript::ActiveButtonChoices(bool on) {
    ShowButton(useBtn, on);
    ShowButton(usedBtn, on);
    ShowButton(buyBtn, on);
}

// Does nothing without a selected card or a pop-up. The price and the affordability handed over
// are those at the click; ConfirmPurchase looks both up again.
void ShopHeroScript::OnClickBuyBtn() {
    ItemHeroScript* item = itemSelected.get();
    ConfirmPurchasePopupScript* popup = confirmPurchasePopupScript.get();
    if (!item || !popup) return;
    popup->Init([this] { ConfirmPurchase(); }, item->price, IsEnoughMoney(item->price));
}

void ShopHeroScript::ConfirmPurchase() {
    ln::Log::Line("ConfirmPurchase");
    ItemHeroScript* item = itemSelected.get();
    if (!item) return;
    // Checked again against the current `dm` before anything is stored. When short, the whole
    // screen closes with ownership and balance unchanged.
    if (!IsEnoughMoney(item->price)) {
        ln::Log::Line("Not enough money");
        OnClickCloseBtn();
        return;
    }
    const std::string hero = SkinHeroName(item->itemName);
    ln::Prefs::SetInt(hero, 1);
    // With 500 diamonds and a price of 300, `dm` becomes 200 and is stored next to the hero's
    // flag. The prefs are written directly here, not through SetDiamond, so that one Save follows
    // both values.
    dm -= item->price;
    ln::Prefs::SetInt("DM", dm);
    // The hero and the charged diamonds are saved together.
    ln::Prefs::Save();
    AnalyticsEvents::LogVersioned(AnalyticsEvents::kShopHero, hero);
    // The counter moves only after the save, so the display never runs ahead of the stored
    // balance.
    if (TweenChangeValue* d = dmText.get()) d->TweenValueChange(dm);
    // Equips the hero just bought. This comes last because SetUseHero makes its own Save, by which
    // time the purchase is already stored.
    SetUseHero(static_cast<int>(item->itemName));
}

void ShopHeroScript::OnClickUseBtn() {
    if (ln::Button* b = useBtn.get()) CommonFunctions::ScaleUpDown(b->transform());
    ln::Log::Line("OnClickUseBtn");
    if (ItemHeroScript* item = itemSelected.get()) SetUseHero(static_cast<int>(item->itemName));
}

// `hero` is a SkinHero value as a number. Both callers in this class pass the selected card's
// hero, which is why the used button can be shown without checking the selection.
void ShopHeroScript::SetUseHero(int hero) {
    // Flushed at once: the hero chosen is still the hero after the game is closed in any way.
    ln::Prefs::SetInt(GlobalVariable::SkinHeroUsed, hero);
    ln::Prefs::Save();
    SetActiveButton(StateHero::USED);
    // The cards are refreshed after the new hero is stored, so one that looks up the equipped hero
    // finds the new choice.
    RefreshSkinHero();
}

void ShopHeroScript::RefreshSkinHero() {
    for (const auto& card : listItemHero)
        if (ItemHeroScript* c = card.get()) c->RefreshSkinHero();
}

// The lobby takes up the chosen hero only on this path; hiding the screen in another way reaches
// OnDisable alone, which reloads the wallet. SetActive comes last, since it ends the screen.
void ShopHeroScript::OnClickCloseBtn() {
    if (mainlv* lobby = mainLobby.get()) lobby->GetSkinHero();
    ActiveButtonChoices(false);
    gameObject().SetActive(false);
}

// Fills `coin` and `dm` afresh and sets the counters straight to them, whereas a purchase lets the
// diamond counter run to its new value.
void ShopHeroScript::GetCoin() {
    ShopWallet::Load(coin, dm, kStartingDiamonds);
    ShopWallet::ShowAtOnce(coinText.get(), coin, dmText.get(), dm);
}

void ShopHeroScript::SetCoin(int v) {
    coin = v;
    ShopWallet::Store("Coin", v, coinText.get());
}

// Takes the new balance, not the change, and updates the `dm` copy that the next purchase
// subtracts from.
void ShopHeroScript::SetDiamond(int v) {
    dm = v;
    ShopWallet::Store("DM", v, dmText.get());
}

}  // namespace game
