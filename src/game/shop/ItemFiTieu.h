// A shuriken type on sale in the weapon tab: item name "tieu" + its index (owned when that key is
// 1), equipped as "TypeFiTieuUsed" = `indexFiTieu`, priced in coins or, with `useDiamond`, in
// diamonds.
#pragma once

#include "game/shop/ShopItem.h"

namespace game {

class ShopFiTieu;

class ItemFiTieu : public ShopItem {
    LN_TYPE(ItemFiTieu, ShopItem)

public:
    ln::Ref<ShopFiTieu> shopFiTieu;
    int indexFiTieu = 0;             // the shuriken type stored in "TypeFiTieuUsed"
    bool useDiamond = false;         // priced in diamonds
    ln::Ref<ln::GameObject> diamond; // the diamond mark of the price label (coins otherwise)

    void OnEnable() override;

    // "tieu" + the equipped index; a first visit creates "TypeFiTieuUsed" = 0 and owns "tieu0".
    std::string GetFiTieuUsed() const;
    ItemShop* shop() const override;
    std::string EquippedName() const override { return GetFiTieuUsed(); }
    bool PricedInDiamonds() const override { return useDiamond; }
};

}  // namespace game
