// A tab of the shop screen that sells a list of items (the shuriken shop ShopFiTieu, the disguise
// shop ShopDivineItemScript): tapping an item selects it and sets the one choice button to use,
// used or buy (in red when the wallet is short). Pressing it equips an owned item or buys the
// selected one; either way the list is redrawn and the selection cleared.
//
// Hooks for the two shops, each documented where declared below: what is affordable, what
// equipping writes, what a purchase adds, and what happens when an item is selected. The shops
// share the preview stage (`weaponShopGuide`) and charge the wallet through the shop screen.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/shop/ShopEnums.h"

namespace ln {
class Button;
class Text;
}  // namespace ln

namespace game {

class ShopCanvas;
class ShopItem;
class WeaponShopGuide;
class mainlv;

class ItemShop : public ln::Behaviour {
    LN_TYPE(ItemShop, ln::Behaviour)

public:
    // The choice button's words in each state (rich text).
    static constexpr const char* kUseText = "<size=23>U</size>SE";
    static constexpr const char* kUsedText = "<size=23>U</size>SED";
    static constexpr const char* kBuyText = "<size=23>B</size>UY";

    ln::Ref<ln::Text> TextChoiceBtn;  // the choice button's words
    ln::Color gold{1.0f, 0.82f, 0.25f, 1.0f};
    ln::Color red{0.85f, 0.15f, 0.22f, 1.0f};
    ln::Color gray{0.55f, 0.55f, 0.58f, 1.0f};
    ln::Color coinColor{1.0f, 0.82f, 0.25f, 1.0f};  // price labels in coins
    ln::Color inUse{0.37f, 0.78f, 0.42f, 1.0f};     // the in-use marks
    std::vector<ln::Ref<ShopItem>> items;           // the items, as they registered
    ln::Ref<ShopItem> itemSelected;
    StateFiTieu state = StateFiTieu::buy;
    ln::Ref<ln::Button> choiceBtn;
    ln::Ref<ln::GameObject> content;  // the list of items
    ln::Ref<ln::Button> closeBtn;
    ln::Ref<WeaponShopGuide> weaponShopGuide;  // the preview stage
    ln::Ref<ShopCanvas> shopCanvas;
    float timeDelay = 1.0f;  // seconds between previews
    float timeToRun = 0.0f;
    int coin = 0;  // working copies of "Coin" and "DM"
    int diamond = 0;

    // Created: binds the choice and close buttons.
    void Awake() override;
    // Shown: reads the wallet.
    void OnEnable() override;
    // Hidden: the selection lives only while the shop is shown.
    void OnDisable() override;

    // Items register themselves when they start.
    void AddItem(ShopItem* item);
    // Lobby select click; a new selection sets the choice button and shows it.
    void SelectItem(ShopItem* item);
    void CheckStateItem(ShopItem* item);
    void OnClickChoiceBtn();
    // Every item redraws its marks.
    void Refresh();
    void OnClickCloseBtn();
    // The working copy, charged through the shop screen (stored and flushed there).
    void SetCoin(int v);
    void SetDiamond(int v);

protected:
    // Whether the wallet pays for the item (default: coins).
    virtual bool Affordable(const ShopItem& item) const;
    // Writes the item as the equipped one of its kind (no flush).
    virtual void Equip(const ShopItem& item) { (void)item; }
    // After a purchase was stored and charged: what else the shop does (equip, report).
    virtual void OnBought(const ShopItem& item) { (void)item; }
    // A new item was selected.
    virtual void OnItemSelected(ShopItem& item) { (void)item; }
    // Whether a purchase equips the item too (stored with the purchase).
    virtual bool EquipsOnPurchase() const { return false; }

    mainlv* lobby() const;

private:
    void ShowState(StateFiTieu s);
    void Charge(const ShopItem& item);
};

}  // namespace game
