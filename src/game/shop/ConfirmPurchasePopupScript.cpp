/*
 * Runs a purchase confirmation from Init to either Confirm or Close. Init stores the callback and
 * opens one of two sections; both endings deactivate the object, and OnDisable then resets the
 * sections and callbacks for the next use. The button handlers are attached once in Awake and stay
 * for the object's life.
 */
#include "game/shop/ConfirmPurchasePopupScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/core/CommonFunctions.h"
#include "game/lobby/LobbyAudio.h"

namespace game {

LN_DEFINE_TYPE(ConfirmPurchasePopupScript)

void ConfirmPurchasePopupScript::Describe(ln::TypeBuilder<ConfirmPurchasePopupScript>& t) {
    t.Field("noBtn", &ConfirmPurchasePopupScript::noBtn)
        .Field("cancelBtn", &ConfirmPurchasePopupScript::cancelBtn)
        .Field("okBtn", &ConfirmPurchasePopupScript::okBtn)
        .Field("goToShopBtn", &ConfirmPurchasePopupScript::goToShopBtn)
        .Field("priceTxt", &ConfirmPurchasePopupScript::priceTxt)
        .Field("objConfirm", &ConfirmPurchasePopupScript::objConfirm)
        .Field("objNotEnoughMoney", &ConfirmPurchasePopupScript::objNotEnoughMoney)
        .Field("eventOnClickOk", &ConfirmPurchasePopupScript::eventOnClickOk);
    t.Message("Confirm", &ConfirmPurchasePopupScript::Confirm).Message("Close", &ConfirmPurchasePopupScript::Close);
}

namespace {
// A button left unassigned in the scene is skipped.
template <class F>
void Bind(const ln::Ref<ln::Button>& button, F handler) {
    if (ln::Button* b = button.get()) b->onClick.AddListener(handler);
}
void Show(const ln::Ref<ln::GameObject>& section, bool on) {
    if (ln::GameObject* s = section.get()) s->SetActive(on);
}
}  // namespace

void ConfirmPurchasePopupScript::Awake() {
    Bind(noBtn, [this] { Close(); });
    Bind(cancelBtn, [this] { Close(); });
    Bind(okBtn, [this] { Confirm(); });
    Bind(goToShopBtn, [this] { Confirm(); });
}

// Init only switches a section on, so both must be off again before the next Init, or the price
// and the not-enough message could show together.
void ConfirmPurchasePopupScript::OnDisable() {
    Show(objConfirm, false);
    Show(objNotEnoughMoney, false);
    eventOnClickOk.RemoveAllListeners();
}

void ConfirmPurchasePopupScript::Init(std::function<void()> callback, int price, bool isEnoughMoney) {
    // An empty std::function throws when called, so it is never added. Callbacks accumulate until
    // the pop-up is hidden, so a second Init while it is open would make one confirmation run
    // both.
    if (callback) eventOnClickOk.AddListener(std::move(callback));
    if (isEnoughMoney) {
        if (ln::Text* t = priceTxt.get()) t->text = ln::FormatN0(price);
        Show(objConfirm, true);
    } else {
        Show(objNotEnoughMoney, true);
    }
    gameObject().SetActive(true);
}

void ConfirmPurchasePopupScript::Confirm() {
    if (LobbyAudio* board = LobbyAudio::Instance()) board->ClickBuy();
    // The callbacks must run before the object is deactivated, because OnDisable removes them.
    eventOnClickOk.Invoke();
    gameObject().SetActive(false);
}

void ConfirmPurchasePopupScript::Close() {
    if (ln::Button* b = noBtn.get()) CommonFunctions::ScaleUpDown(b->transform());
    gameObject().SetActive(false);
}

}  // namespace game
