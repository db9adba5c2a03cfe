// The weapon tab: the shuriken shop. Its list slides up into place when it is shown; the selected
// shuriken is thrown on the preview stage at once and again every `timeDelay` seconds. Buying a
// shuriken equips it at once and reports "ShopFiTieu_" + version with the item name; shurikens
// are priced in coins or diamonds.
#pragma once

#include "game/shop/ItemShop.h"

namespace game {

class ItemFiTieu;

class ShopFiTieu : public ItemShop {
    LN_TYPE(ShopFiTieu, ItemShop)

public:
    ln::Color diamondColor{0.37f, 0.95f, 1.0f, 1.0f};  // price labels in diamonds
    float listStartY = -1000.0f;  // where the list starts its slide (local height)
    float listRestY = -282.0f;    // where it comes to rest
    float slideTime = 0.5f;

    // Shown: the wallet, then the list slides up (ease-out-circular).
    void OnEnable() override;
    // While an item is selected the preview replays every `timeDelay` seconds.
    void Update() override;

    void AddItemFiTieu(ItemFiTieu* item);
    void RefreshFiTieu() { Refresh(); }

protected:
    bool Affordable(const ShopItem& item) const override;
    void Equip(const ShopItem& item) override;
    bool EquipsOnPurchase() const override { return true; }
    void OnBought(const ShopItem& item) override;
    void OnItemSelected(ShopItem& item) override;
};

}  // namespace game
