/*
 * Reads the equipped disguise from the store, creating a first choice when there is none, and
 * links the item to its shop.
 */
#include "game/shop/ItemScript.h"

#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GlobalVariable.h"
#include "game/shop/ShopDivineItemScript.h"

namespace game {

LN_DEFINE_TYPE(ItemScript)

void ItemScript::Describe(ln::TypeBuilder<ItemScript>& t) {
    t.Field("shopDivineItem", &ItemScript::shopDivineItem).Field("indexInShop", &ItemScript::indexInShop);
}

std::string ItemScript::GetTransUsed() const {
    // After the first call the key exists, so later calls only read.
    if (!ln::Prefs::HasKey(GlobalVariable::TransInUse)) {
        ln::Prefs::SetString(GlobalVariable::TransInUse, "shop/item1");
        ln::Prefs::SetInt("shop/item1", 1);
    }
    return ln::Prefs::GetString(GlobalVariable::TransInUse);
}

ItemShop* ItemScript::shop() const { return shopDivineItem.get(); }

}  // namespace game
