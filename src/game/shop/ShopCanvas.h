// The lobby's shop screen: a tabbed panel over the wallet. Its tabs are the shuriken shop (the
// weapon tab, ShopFiTieu), the disguise shop (ShopDivineItemScript) and the boosters
// (ShopBooster); the lobby opens it on the weapon tab. The weapon and disguise tabs charge the
// wallet through SetCoin and SetDiamond, which store and flush it and count the display there.
//
// Set-up: `tabButton` holds the tab buttons, each with its selected-state highlight as its first
// child; `popupContain` holds the tab contents (only the selected one is shown).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class Button;
}

namespace game {

class ShopBooster;
class TweenChangeValue;
class mainlv;

class ShopCanvas : public ln::Behaviour {
    LN_TYPE(ShopCanvas, ln::Behaviour)

public:
    ln::Ref<ln::Button> weaponBtn;
    ln::Ref<ln::GameObject> weaponPopup;
    ln::Ref<ln::Button> divineItemBtn;
    ln::Ref<ln::GameObject> divineItemPopup;
    ln::Ref<ln::Button> boosterBtn;
    ln::Ref<ShopBooster> shopBooster;
    ln::Ref<ln::GameObject> tabButton;     // parent of the tab buttons
    ln::Ref<ln::GameObject> popupContain;  // parent of the tab contents
    ln::Ref<ln::Button> closeBtn;
    ln::Ref<ln::Button> btnSelected;       // the selected tab's button
    ln::Ref<TweenChangeValue> coinText;
    ln::Ref<TweenChangeValue> dmText;
    int coin = 0;  // working copies of "Coin" and "DM"
    int dm = 0;
    ln::Ref<mainlv> mainLobby;  // found by the tag "MainCanvas"

    // Created: binds the tabs and the close button, hides every tab, finds the lobby.
    void Awake() override;
    // Shown: reads the wallet and opens the weapon tab.
    void OnEnable() override;
    // Hidden: the lobby reloads its own wallet display.
    void OnDisable() override;

    // Creates "Coin" and "DM" with 0 when missing and shows them at once.
    void GetCoin();
    // Store, flush and count the display to v.
    void SetCoin(int v);
    void SetDiamond(int v);
    void OnClickWeaponBtn();
    void OnClickDivineItemBtn();
    void OnClickBoosterBtn();
    void OnClickCloseBtn();
    void ScaleUpDownMoney();
    // Selects a tab button: hides every tab and highlight, lights this one and pulses it; the
    // selected one again does nothing.
    void SetBtnSelected(ln::Button* b);
    // Whether b is the selected tab.
    bool ButtonSelected(ln::Button* b) const;
    // Hides every tab highlight and every tab content.
    void DeSelectAll();
    // Hides every tab content.
    void InactivePopup();
    // The lobby's select click.
    void AudioClick();

private:
    void ShowTab(ln::Button* button, ln::GameObject* content);
};

}  // namespace game
