// The confirmation pop-up of the shop screens: before a diamond purchase it shows the price and
// asks; when the diamonds are short it says so instead. Confirming (the OK button, or the
// not-enough section's go-to-shop button) plays the buy click and runs the callbacks given to Init;
// each callback checks the price again itself, so a confirmation from the not-enough section buys
// nothing. Closing runs nothing. Hiding the pop-up forgets its callbacks, so each Init starts with
// only its own.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"

namespace ln {
class Button;
class Text;
}  // namespace ln

namespace game {

class ConfirmPurchasePopupScript : public ln::Behaviour {
    LN_TYPE(ConfirmPurchasePopupScript, ln::Behaviour)

public:
    ln::Ref<ln::Button> noBtn;
    ln::Ref<ln::Button> cancelBtn;
    ln::Ref<ln::Button> okBtn;
    ln::Ref<ln::Button> goToShopBtn;
    ln::Ref<ln::Text> priceTxt;
    ln::Ref<ln::GameObject> objConfirm;         // the price and the question
    ln::Ref<ln::GameObject> objNotEnoughMoney;  // "not enough diamonds"
    ln::UIEvent<> eventOnClickOk;               // run on confirm

    // Created: the no and cancel buttons close, the OK and go-to-shop buttons confirm.
    void Awake() override;
    // Hidden: both sections hidden, every callback removed.
    void OnDisable() override;

    // Adds the callback, shows the price (digit grouping) and the question when enough, else the
    // not-enough section, and shows the pop-up.
    void Init(std::function<void()> callback, int price, bool isEnoughMoney);
    void Confirm();
    void Close();
};

}  // namespace game
