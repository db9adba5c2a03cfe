// A disguise on sale in the disguise tab: its item name is the sprite path the ninja hides in
// ("shop/item1", "bienhinh_goccay"), owned when that key is 1 and equipped as "TransInUse";
// priced in coins. `indexInShop` picks its picture on the preview stage.
#pragma once

#include "game/shop/ShopItem.h"

namespace game {

class ShopDivineItemScript;

class ItemScript : public ShopItem {
    LN_TYPE(ItemScript, ShopItem)

public:
    ln::Ref<ShopDivineItemScript> shopDivineItem;
    int indexInShop = 0;  // its picture on the preview stage

    // The equipped disguise; when none was ever chosen, "shop/item1" (owned) is (without a flush).
    std::string GetTransUsed() const;
    ItemShop* shop() const override;
    std::string EquippedName() const override { return GetTransUsed(); }
};

}  // namespace game
