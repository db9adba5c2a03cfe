/*
 * Carries a shop tab from the tap on an item to the stored purchase. SelectItem records the item
 * and CheckStateItem turns its ownership and price into `state`, which OnClickChoiceBtn later acts
 * on. The coin and diamond copies are loaded when the tab is shown and go back to the store
 * through SetCoin and SetDiamond. Derived shops change the steps through the virtual hooks, and
 * the order of the writes in a purchase matters.
 */
#include "game/shop/ItemShop.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/lobby/mainlv.h"
#include "game/shop/ShopCanvas.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopWallet.h"
#include "game/tutorial/WeaponShopGuide.h"

namespace game {

LN_DEFINE_TYPE(ItemShop)

void ItemShop::Describe(ln::TypeBuilder<ItemShop>& t) {
    t.Field("TextChoiceBtn", &ItemShop::TextChoiceBtn)
        .Field("gold", &ItemShop::gold)
        .Field("red", &ItemShop::red)
        .Field("gray", &ItemShop::gray)
        .Field("coinColor", &ItemShop::coinColor)
        .Field("inUse", &ItemShop::inUse)
        .Field("itemSelected", &ItemShop::itemSelected)
        .Field("state", &ItemShop::state)
        .Field("choiceBtn", &ItemShop::choiceBtn)
        .Field("content", &ItemShop::content)
        .Field("closeBtn", &ItemShop::closeBtn)
        .Field("weaponShopGuide", &ItemShop::weaponShopGuide)
        .Field("shopCanvas", &ItemShop::shopCanvas)
        .Field("timeDelay", &ItemShop::timeDelay)
        .Field("timeToRun", &ItemShop::timeToRun)
        .Field("coin", &ItemShop::coin)
        .Field("diamond", &ItemShop::diamond);
    t.Message("OnClickChoiceBtn", &ItemShop::OnClickChoiceBtn)
        .Message("OnClickCloseBtn", &ItemShop::OnClickCloseBtn)
        .Message("SetCoin", &ItemShop::SetCoin)
        .Message("SetDiamond", &ItemShop::SetDiamond);
}

// Bound once here and not in OnEnable, where each reopening would add another listener and one
// press would run the handler several times.
void ItemShop::Awake() {
    if (ln::Button* b = choiceBtn.get()) b->onClick.AddListener([this] { OnClickChoiceBtn(); });
    if (ln::Button* b = closeBtn.get()) b->onClick.AddListener([this] { OnClickCloseBtn(); });
}

void ItemShop::OnEnable() {
    coin = ln::Prefs::GetInt("Coin");
    diamond = ln::Prefs::GetInt("DM");
}

void ItemShop::OnDisable() {
    itemSelected.reset();
    if (ln::Button* b = choiceBtn.get()) b->gameObject().SetActive(false);
}

void ItemShop::AddItem(ShopItem* item) {
    if (!item) return;
    // Registering twice keeps a single entry, so the loops handle an item once.
    if (std::find(items.begin(), items.end(), item) == items.end()) items.emplace_back(item);
}

// The screen's own link is preferred and the tag search is the fallback. The result can be null,
// so callers test it.
mainlv* ItemShop::lobby() const {
    if (ShopCanvas* screen = shopCanvas.get())
        if (mainlv* l = screen->mainLobby.get()) return l;
    ln::GameObject* go = ln::GameObject::FindWithTag("MainCanvas");
    return go ? go->GetComponent<mainlv>() : nullptr;
}

void ItemShop::SelectItem(ShopItem* item) {
    if (mainlv* l = lobby()) l->ClickLevelSellect();
    // Tapping the selected item again gives the click but leaves the button and the preview timer
    // as they are.
    if (!item || itemSelected.get() == item) return;
    itemSelected = item;
    for (const auto& other : items)
        if (ShopItem* i = other.get()) i->UnSelect();
    CheckStateItem(item);
    if (ln::Button* b = choiceBtn.get()) b->gameObject().SetActive(true);
    // Zeroed before the hook runs, so OnItemSelected finds the timer at its start.
    timeToRun = 0.0f;
    OnItemSelected(*item);
}

// Compares with coins whatever the item is priced in, so a shop selling for diamonds has to
// override it. An exact balance is enough: 500 coins buy an item at 500.
bool ItemShop::Affordable(const ShopItem& item) const { return coin >= item.price; }

void ItemShop::CheckStateItem(ShopItem* item) {
    if (!item) return;
    // Tested before ownership, since an equipped item that is also owned would otherwise read as
    // merely usable.
    if (item->IsEquipped()) ShowState(StateFiTieu::used);
    else if (item->IsOwned()) ShowState(StateFiTieu::purchased);
    else ShowState(Affordable(*item) ? StateFiTieu::buy : StateFiTieu::not_money);
}

void ItemShop::ShowState(StateFiTieu s) {
    // Set before the label is looked up, so the button still acts correctly without a label.
    state = s;
    ln::Text* label = TextChoiceBtn.get();
    if (!label) return;
    switch (s) {
        case StateFiTieu::purchased: label->text = kUseText; label->color = gold; break;
        case StateFiTieu::used: label->text = kUsedText; label->color = gray; break;
        case StateFiTieu::not_money: label->text = kBuyText; label->color = red; break;
        case StateFiTieu::buy: label->text = kBuyText; label->color = gold; break;
    }
}

void ItemShop::OnClickChoiceBtn() {
    ShopItem* item = itemSelected.get();
    mainlv* l = lobby();
    if (!item) return;
    switch (state) {
        case StateFiTieu::purchased:
            if (l) l->ClickNomal();
            Equip(*item);
            // No charge follows an equip, so it needs its own flush.
            ln::Prefs::Save();
            break;
        case StateFiTieu::buy:
            // The wallet is read when the item is selected; the check is repeated at the till.
            if (!Affordable(*item)) {
                // Nothing has been written yet, and the early return keeps the selection and the
                // button.
                if (l) l->ClickLevelSellectFalse();
                return;
            }
            if (l) l->ClickBuy();
            // The item, its equipping and the charged wallet are saved together (one flush, in
            // the charge), so a purchase is either whole on the device or not there at all.
            ln::Prefs::SetInt(item->itemName, 1);
            // Must come before Charge, whose flush would otherwise miss the equipped key.
            if (EquipsOnPurchase()) Equip(*item);
            Charge(*item);
            OnBought(*item);
            break;
        case StateFiTieu::used:
        case StateFiTieu::not_money:
            if (l) l->ClickLevelSellectFalse();
            return;
    }
    // Redrawn only after the store holds the new state. The refused cases returned earlier and
    // skip this.
    Refresh();
    itemSelected.reset();
    if (ln::Button* b = choiceBtn.get()) b->gameObject().SetActive(false);
}

void ItemShop::Charge(const ShopItem& item) {
    // The setters take the new balance, not the difference: 1000 coins less a price of 300 passes
    // 700.
    if (item.PricedInDiamonds()) SetDiamond(diamond - item.price);
    else SetCoin(coin - item.price);
}

void ItemShop::Refresh() {
    for (const auto& i : items)
        if (ShopItem* item = i.get()) item->Reset();
}

void ItemShop::OnClickCloseBtn() {
    if (ShopCanvas* screen = shopCanvas.get()) screen->OnClickCloseBtn();
}

void ItemShop::SetCoin(int v) {
    coin = v;
    // Without a shop screen the balance goes straight to the wallet store, so the charge is still
    // kept.
    if (ShopCanvas* screen = shopCanvas.get()) screen->SetCoin(v);
    else ShopWallet::Store("Coin", v, nullptr);
}

void ItemShop::SetDiamond(int v) {
    diamond = v;
    if (ShopCanvas* screen = shopCanvas.get()) screen->SetDiamond(v);
    else ShopWallet::Store("DM", v, nullptr);
}

}  // namespace game
