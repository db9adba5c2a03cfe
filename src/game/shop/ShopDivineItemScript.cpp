/*
 * Adds a timed disguise preview to ItemShop. Both the tab being enabled and the preview stage's
 * CanPlayGuide signal restart the wait; Update counts it down, starts one preview and then stays
 * idle until the next signal. The disguise worn is recorded by item name.
 */
#include "game/shop/ShopDivineItemScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GlobalVariable.h"
#include "game/shop/ItemScript.h"
#include "game/tutorial/WeaponShopGuide.h"

namespace game {

LN_DEFINE_TYPE(ShopDivineItemScript)

void ShopDivineItemScript::Describe(ln::TypeBuilder<ShopDivineItemScript>& t) {
    t.Field("listY", &ShopDivineItemScript::listY).Field("waiting", &ShopDivineItemScript::waiting);
    t.Message("RefreshDivineItem", &ShopDivineItemScript::RefreshDivineItem)
        .Message("OnCanPlayGuide", &ShopDivineItemScript::OnCanPlayGuide);
}

void ShopDivineItemScript::OnEnable() {
    ItemShop::OnEnable();
    if (ln::GameObject* list = content.get()) {
        ln::Transform& t = list->transform();
        const ln::Vec3 p = t.localPosition();
        // Only the height is reset, so the list opens at the same place each time and keeps its x
        // and z.
        t.SetLocalPosition({p.x, listY, p.z});
    }
    if (WeaponShopGuide* guide = weaponShopGuide.get())
        guideListener_ = guide->CanPlayGuide.AddListener([this](bool on) { OnCanPlayGuide(on); });
    // Starts the first wait by hand, without needing a signal from the stage.
    OnCanPlayGuide(true);
}

void ShopDivineItemScript::OnDisable() {
    // The stage forgets its listeners when it is hidden; this covers a stage left shown.
    if (WeaponShopGuide* guide = weaponShopGuide.get(); guide && guideListener_ != 0)
        guide->CanPlayGuide.RemoveListener(guideListener_);
    guideListener_ = 0;
    waiting = false;
    ItemShop::OnDisable();
}

// A false signal is ignored; it does not stop a wait already running.
void ShopDivineItemScript::OnCanPlayGuide(bool canPlay) {
    if (!canPlay) return;
    waiting = true;
    timeToRun = 0.0f;
}

void ShopDivineItemScript::Update() {
    if (!waiting) return;
    timeToRun += ln::Time::deltaTime();
    if (timeToRun < timeDelay) return;
    auto* item = static_cast<ItemScript*>(itemSelected.get());
    WeaponShopGuide* guide = weaponShopGuide.get();
    // The timer is not reset here, so once an item is selected the preview starts on the next
    // Update instead of after another full delay.
    if (!item || !guide) return;  // keeps waiting for a selection
    // Cleared before EnterTrans, so a can-play signal raised during that call would still start a
    // new wait.
    waiting = false;
    guide->EnterTrans(item->indexInShop);
}

void ShopDivineItemScript::AddItemDivine(ItemScript* item) { AddItem(item); }

void ShopDivineItemScript::Equip(const ShopItem& item) { ln::Prefs::SetString(GlobalVariable::TransInUse, item.itemName); }

}  // namespace game
