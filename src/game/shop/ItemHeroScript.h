// A hero card of the hero screen: the hero (`itemName`), its price in diamonds, a highlight, an
// in-use mark and the hero's animated preview on the hero hall's stage. The equipped hero's card
// shows all three when the screen opens; a tap selects the card in the hero shop. Owning a hero
// is the store key of its name ("LEO" ... "MIAH") = 1; LEO is always owned.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "game/core/GameEnums.h"

namespace game {

class ShopHeroScript;

class ItemHeroScript : public ln::Behaviour {
    LN_TYPE(ItemHeroScript, ln::Behaviour)

public:
    SkinHero itemName = SkinHero::LEO;
    int price = 0;                        // diamonds
    ln::Ref<ln::GameObject> imgSelect;    // the highlight
    ln::Ref<ln::GameObject> imgUsed;      // the in-use mark
    ln::Ref<ln::GameObject> heroPreview;  // the hero on the stage, played by its animations
    ln::Ease ease = ln::Ease::OutBack;    // of the in-use mark's pop
    ln::Ref<ShopHeroScript> shopHero;

    // Shown: everything hidden, then the equipped hero's highlight, preview and mark shown.
    void OnEnable() override;
    // Registers with the hero shop.
    void Start() override;

    // A tap: selected in the shop, pulsed, highlighted and previewed.
    void OnSelectItem();
    void Select() { OnSelectItem(); }
    // Hides the highlight and the preview.
    void UnSelect();
    // Hides highlight, preview and mark.
    void Reset();
    // After the equipped hero changed: the equipped hero's card is selected and its mark pops.
    void RefreshSkinHero();
    // The in-use mark scales from 0 to 1 in 0.5 s with `ease`.
    void TweenUseSkinHero();
    void ActiveItemSelect(bool on);
    // Shows or hides the card's button for the hero screen's state.
    void CheckEnableItem();

    // The equipped hero ("SkinHeroUsed"); a first read creates it with 0 and owns "LEO".
    static SkinHero GetHeroUsed();
    static bool IsPurchasedHero(const std::string& hero);
    bool IsEquipped() const { return GetHeroUsed() == itemName; }
};

}  // namespace game
