// The hero screen: the four heroes' cards, each with its animated preview on the hero hall's
// stage, and one choice button at a time: use (owned), used (equipped) or buy (with the price in
// diamonds, through the confirmation pop-up). Buying reports "ShopHero_" + version with the hero's
// name and equips the hero at once. The screen keeps its own wallet display; closing it redraws
// the lobby's hero.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/shop/ShopEnums.h"

namespace ln {
class Button;
class Text;
}  // namespace ln

namespace game {

class ConfirmPurchasePopupScript;
class ItemHeroScript;
class TweenChangeValue;
class mainlv;

class ShopHeroScript : public ln::Behaviour {
    LN_TYPE(ShopHeroScript, ln::Behaviour)

public:
    std::vector<ln::Ref<ItemHeroScript>> listItemHero;  // the cards, as they registered
    ln::Ref<ItemHeroScript> itemSelected;
    ln::Ref<ln::Button> usedBtn;
    ln::Ref<ln::Button> useBtn;
    ln::Ref<ln::Button> buyBtn;
    ln::Ref<ln::Button> closeBtn;
    ln::Ref<ln::Text> priceTxt;
    ln::Ref<ln::GameObject> heroUsed;  // the equipped hero's name plate (optional)
    ln::Ref<mainlv> mainLobby;         // found by the tag "MainCanvas"
    ln::Ref<ConfirmPurchasePopupScript> confirmPurchasePopupScript;
    ln::Ref<TweenChangeValue> coinText;
    ln::Ref<TweenChangeValue> dmText;
    int coin = 0;
    int dm = 0;
    StateHero state = StateHero::PURCHASED;

    // Created: binds buy, use and close, finds the lobby, owns LEO.
    void Awake() override;
    // Shown: the wallet (a profile without diamonds starts with 150,000), nothing selected.
    void OnEnable() override;
    // Hidden: the lobby reloads its wallet.
    void OnDisable() override;

    void AddItem(ItemHeroScript* item);
    // Select click; a new selection hides every other card's highlight and preview and sets the
    // button.
    void SelectItem(ItemHeroScript* item);
    void CheckStateHero(ItemHeroScript* item);
    void OnClickBuyBtn();
    // The pop-up's confirmation: buys the selected hero if the diamonds are enough (else closes
    // the screen, buying nothing), then equips it.
    void ConfirmPurchase();
    void OnClickUseBtn();
    // Equips hero `hero` (stored and flushed) and redraws the cards.
    void SetUseHero(int hero);
    void SetActiveButton(StateHero s);
    // Shows or hides all three choice buttons.
    void ActiveButtonChoices(bool on);
    void RefreshSkinHero();
    void OnClickCloseBtn();
    void GetCoin();
    void SetCoin(int v);
    void SetDiamond(int v);
    bool IsEnoughMoney(int price) const { return dm >= price; }

    // Diamonds a profile that never had any starts with when this screen opens.
    static constexpr int kStartingDiamonds = 150000;
};

}  // namespace game
