// The disguise tab: the disguise shop, priced in coins. A disguise bought is owned but not worn
// until the player presses use. Three seconds after the tab shows (and after each preview ends)
// the preview stage shows the selected disguise in a puff of smoke.
#pragma once

#include "game/shop/ItemShop.h"

namespace game {

class ItemScript;

class ShopDivineItemScript : public ItemShop {
    LN_TYPE(ShopDivineItemScript, ItemShop)

public:
    float listY = -1500.0f;  // the list's local height when the tab shows
    bool waiting = false;    // counting down to the next preview

    ShopDivineItemScript() { timeDelay = 3.0f; }

    // Shown: the wallet, the list in place, and the preview stage's can-play signal heard.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void AddItemDivine(ItemScript* item);
    void RefreshDivineItem() { Refresh(); }
    // The preview stage's can-play signal: true starts the wait again.
    void OnCanPlayGuide(bool canPlay);

protected:
    void Equip(const ShopItem& item) override;

private:
    int guideListener_ = 0;
};

}  // namespace game
