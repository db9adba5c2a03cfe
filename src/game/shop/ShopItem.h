// An item of the shuriken or disguise shop: one card of the shop's list with its price label, its
// owned mark and its in-use mark (exactly one of the three is shown), and a highlight while it is
// selected. Owning it is the store key `itemName` = 1; which item is equipped is one key per kind
// (EquippedName). A tap selects it in its shop, which sets the shop's choice button.
//
// ItemFiTieu and ItemScript are the two kinds; they differ only in how they name the equipped
// item, in their shop and in the shuriken's diamond price.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class Text;
}

namespace game {

class ItemShop;

class ShopItem : public ln::Behaviour {
    LN_TYPE(ShopItem, ln::Behaviour)

public:
    ln::Ref<ln::GameObject> quangSang;  // the selection highlight
    ln::Ref<ln::Text> tPrice;           // the price label
    ln::Ref<ln::GameObject> tBuyed;     // the owned mark
    ln::Ref<ln::GameObject> tInUse;     // the in-use mark
    std::string itemName;               // the ownership key
    int price = 0;
    std::string specChar;               // when not empty the price label keeps its set-up words

    // Shown (each time): the price label, then Reset.
    void OnEnable() override;
    // Registers with its shop.
    void Start() override;

    // A tap: selected in its shop, highlighted and pulsed.
    void Select();
    void UnSelect();
    // Redraws the marks from the store; the equipped item shows only its in-use mark and is
    // selected (in its shop too).
    void Reset();

    bool IsEquipped() const { return itemName == EquippedName(); }
    bool IsOwned() const;

    // The shop it belongs to (null when it has none).
    virtual ItemShop* shop() const { return nullptr; }
    // The item name of the equipped item of this kind, creating the kind's defaults when missing.
    virtual std::string EquippedName() const { return {}; }
    virtual bool PricedInDiamonds() const { return false; }
};

}  // namespace game
