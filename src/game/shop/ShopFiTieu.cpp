/*
 * Specialises ItemShop for shurikens, which may cost coins or diamonds. Enabling the tab slides
 * the list into place, selecting an item throws it on the preview stage, and Update repeats the
 * throw on a timer. The item's `indexFiTieu` is used both for the preview and as the stored
 * equipped choice.
 */
#include "game/shop/ShopFiTieu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/core/GlobalVariable.h"
#include "game/services/AnalyticsEvents.h"
#include "game/shop/ItemFiTieu.h"
#include "game/tutorial/WeaponShopGuide.h"

namespace game {

LN_DEFINE_TYPE(ShopFiTieu)

void ShopFiTieu::Describe(ln::TypeBuilder<ShopFiTieu>& t) {
    t.Field("diamondColor", &ShopFiTieu::diamondColor)
        .Field("listStartY", &ShopFiTieu::listStartY)
        .Field("listRestY", &ShopFiTieu::listRestY)
        .Field("slideTime", &ShopFiTieu::slideTime);
    t.Message("RefreshFiTieu", &ShopFiTieu::RefreshFiTieu);
}

void ShopFiTieu::OnEnable() {
    ItemShop::OnEnable();
    if (ln::GameObject* list = content.get()) {
        ln::Transform& t = list->transform();
        const ln::Vec3 p = t.localPosition();
        // Put back at the start before the tween begins, so every opening slides the whole way:
        // with the defaults, from -1000 to -282 in half a second.
        t.SetLocalPosition({p.x, listStartY, p.z});
        // The tween targets the list's transform: it dies with the shop.
        ln::Tweens::LocalMoveY(t, listRestY, slideTime).SetEase(ln::Ease::OutCirc);
    }
}

// The timer stands still while nothing is selected. It restarts from zero after a throw instead of
// carrying the excess over, so a long frame gives one throw and not several.
void ShopFiTieu::Update() {
    auto* item = static_cast<ItemFiTieu*>(itemSelected.get());
    if (!item) return;
    timeToRun += ln::Time::deltaTime();
    if (timeToRun < timeDelay) return;
    timeToRun = 0.0f;
    if (WeaponShopGuide* guide = weaponShopGuide.get()) guide->EnterRunFi(item->indexFiTieu);
}

void ShopFiTieu::AddItemFiTieu(ItemFiTieu* item) { AddItem(item); }

// Only the item's own currency counts, and an exact balance is enough: an item at 50 diamonds is
// affordable with 50 diamonds and no coins.
bool ShopFiTieu::Affordable(const ShopItem& item) const {
    return item.PricedInDiamonds() ? diamond >= item.price : coin >= item.price;
}

void ShopFiTieu::Equip(const ShopItem& item) {
    ln::Prefs::SetInt(GlobalVariable::TypeFiTieuUsed, static_cast<const ItemFiTieu&>(item).indexFiTieu);
}

void ShopFiTieu::OnBought(const ShopItem& item) {
    const std::string name = AnalyticsEvents::LogVersioned(AnalyticsEvents::kShopFiTieu, item.itemName);
    ln::Log::Line(name + ": " + item.itemName);
}

// Gives the first throw without waiting for the timer in Update, which this method leaves alone.
void ShopFiTieu::OnItemSelected(ShopItem& item) {
    if (WeaponShopGuide* guide = weaponShopGuide.get()) guide->EnterRunFi(static_cast<ItemFiTieu&>(item).indexFiTieu);
}

}  // namespace game
