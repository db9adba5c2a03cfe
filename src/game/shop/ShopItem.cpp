/*
 * Drives one shop card whose marks are drawn from the preference store instead of flags kept in
 * the card, so Reset can bring it in line after a purchase or a change of equipment. OnEnable
 * writes the price and redraws, Start hands the card to its shop, and Select goes through the shop
 * before it lights the card. Reset calls Select for the equipped item, so a redraw can also change
 * the shop's selection.
 */
#include "game/shop/ShopItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/core/CommonFunctions.h"
#include "game/shop/ItemShop.h"

namespace game {

LN_DEFINE_TYPE(ShopItem)

void ShopItem::Describe(ln::TypeBuilder<ShopItem>& t) {
    t.Field("quangSang", &ShopItem::quangSang)
        .Field("tPrice", &ShopItem::tPrice)
        .Field("tBuyed", &ShopItem::tBuyed)
        .Field("tInUse", &ShopItem::tInUse)
        .Field("itemName", &ShopItem::itemName)
        .Field("price", &ShopItem::price)
        .Field("specChar", &ShopItem::specChar);
    t.Message("Select", &ShopItem::Select).Message("UnSelect", &ShopItem::UnSelect).Message("Reset", &ShopItem::Reset);
}

namespace {
void Show(ln::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void ShopItem::OnEnable() {
    if (specChar.empty())
        if (ln::Text* label = tPrice.get()) label->text = ln::FormatN0(price);
    Reset();
}

void ShopItem::Start() {
    if (ItemShop* s = shop()) s->AddItem(this);
}

bool ShopItem::IsOwned() const { return ln::Prefs::GetInt(itemName) == 1; }

void ShopItem::Select() {
    // The shop goes first, so this card ends up lit even if the shop clears highlights while it
    // handles the selection.
    if (ItemShop* s = shop()) s->SelectItem(this);
    Show(quangSang.get(), true);
    CommonFunctions::ScaleUpDown(transform());
}

void ShopItem::UnSelect() { Show(quangSang.get(), false); }

void ShopItem::Reset() {
    UnSelect();
    // The whole object of the label is switched, not just its text; without a label the null is
    // skipped by Show.
    ln::GameObject* priceLabel = tPrice ? &tPrice->gameObject() : nullptr;
    // Being equipped wins: on this path the ownership key is not read at all.
    if (IsEquipped()) {
        Show(priceLabel, false);
        Show(tBuyed.get(), false);
        Show(tInUse.get(), true);
        Select();
        return;
    }
    const bool owned = IsOwned();
    Show(tInUse.get(), false);
    Show(tBuyed.get(), owned);
    Show(priceLabel, !owned);
}

}  // namespace game
