/*
 * Supplies the shuriken-specific parts of a ShopItem: the diamond mark, the name of the type in
 * use and the owning shop.
 */
#include "game/shop/ItemFiTieu.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GlobalVariable.h"
#include "game/shop/ShopFiTieu.h"

namespace game {

LN_DEFINE_TYPE(ItemFiTieu)

void ItemFiTieu::Describe(ln::TypeBuilder<ItemFiTieu>& t) {
    t.Field("shopFiTieu", &ItemFiTieu::shopFiTieu)
        .Field("indexFiTieu", &ItemFiTieu::indexFiTieu)
        .Field("useDiamond", &ItemFiTieu::useDiamond)
        .Field("diamond", &ItemFiTieu::diamond);
}

// The mark is set on every enable, before the base class does its own work.
void ItemFiTieu::OnEnable() {
    if (ln::GameObject* mark = diamond.get()) mark->SetActive(useDiamond);
    ShopItem::OnEnable();
}

// On first use, with no type stored, type 0 is recorded as used, its own key is set to 1 and both
// are saved at once. The result is NameFiTieu plus the stored number, so a stored 2 gives that
// prefix followed by "2".
std::string ItemFiTieu::GetFiTieuUsed() const {
    if (!ln::Prefs::HasKey(GlobalVariable::TypeFiTieuUsed)) {
        ln::Prefs::SetInt(GlobalVariable::TypeFiTieuUsed, 0);
        ln::Prefs::SetInt(std::string(GlobalVariable::NameFiTieu) + "0", 1);
        ln::Prefs::Save();
    }
    return GlobalVariable::NameFiTieu + std::to_string(ln::Prefs::GetInt(GlobalVariable::TypeFiTieuUsed));
}

ItemShop* ItemFiTieu::shop() const { return shopFiTieu.get(); }

}  // namespace game
