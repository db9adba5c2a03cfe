/*
 * Sells three one-time boosters for diamonds. A click goes to Offer, which opens the confirmation
 * pop-up with the matching buy method as its callback. That method runs Buy to take the price from
 * `diamond` and set the bought flag, applies the booster's effect, and ends in Charge, which
 * stores the balance and marks the buttons again. `diamond` is a copy read when the tab is
 * enabled, and both the affordability check and the charge work from it.
 */
#include "game/shop/ShopBooster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/core/CommonFunctions.h"
#include "game/core/GlobalVariable.h"
#include "game/lobby/mainlv.h"
#include "game/shop/ConfirmPurchasePopupScript.h"
#include "game/shop/ShopCanvas.h"
#include "game/shop/ShopWallet.h"

namespace game {

LN_DEFINE_TYPE(ShopBooster)

void ShopBooster::Describe(ln::TypeBuilder<ShopBooster>& t) {
    t.Field("fiveLifeBtn", &ShopBooster::fiveLifeBtn)
        .Field("eightLifeBtn", &ShopBooster::eightLifeBtn)
        .Field("dashCoolDownBtn", &ShopBooster::dashCoolDownBtn)
        .Field("fiveLifePriceTxt", &ShopBooster::fiveLifePriceTxt)
        .Field("eightLifePriceTxt", &ShopBooster::eightLifePriceTxt)
        .Field("dashCoolDownPriceTxt", &ShopBooster::dashCoolDownPriceTxt)
        .Field("shopCanvas", &ShopBooster::shopCanvas)
        .Field("confirmPurchasePopupScript", &ShopBooster::confirmPurchasePopupScript)
        .Field("coin", &ShopBooster::coin)
        .Field("diamond", &ShopBooster::diamond);
    t.Message("OnClickFiveLifeBtn", &ShopBooster::OnClickFiveLifeBtn)
        .Message("OnClickEightLifeBtn", &ShopBooster::OnClickEightLifeBtn)
        .Message("OnClickDashCoolDownBtn", &ShopBooster::OnClickDashCoolDownBtn)
        .Message("BuyFiveLife", &ShopBooster::BuyFiveLife)
        .Message("BuyEightLife", &ShopBooster::BuyEightLife)
        .Message("BuyDashCoolDown", &ShopBooster::BuyDashCoolDown)
        .Message("CheckPurchased", &ShopBooster::CheckPurchased);
}

namespace {
// An unset button is skipped, so a layout without one of the boosters still wakes up.
template <class F>
void Bind(const ln::Ref<ln::Button>& button, F handler) {
    if (ln::Button* b = button.get()) b->onClick.AddListener(handler);
}
void SetPrice(const ln::Ref<ln::Text>& text, int price) {
    if (ln::Text* t = text.get()) t->text = ln::FormatN0(price);
}
}  // namespace

// The labels use the same GlobalVariable prices that Offer and Buy are given, so the price shown,
// the price confirmed and the price charged agree.
void ShopBooster::Awake() {
    Bind(fiveLifeBtn, [this] { OnClickFiveLifeBtn(); });
    Bind(eightLifeBtn, [this] { OnClickEightLifeBtn(); });
    Bind(dashCoolDownBtn, [this] { OnClickDashCoolDownBtn(); });
    SetPrice(fiveLifePriceTxt, GlobalVariable::FiveLifePriceBooster);
    SetPrice(eightLifePriceTxt, GlobalVariable::EightLifePriceBooster);
    SetPrice(dashCoolDownPriceTxt, GlobalVariable::DashCoolDownPriceBooster);
}

// The balances are read again on each enable because the hero screen and the other tabs store to
// the same "Coin" and "DM" keys in between.
void ShopBooster::OnEnable() {
    CheckPurchased();
    coin = ln::Prefs::GetInt("Coin");
    diamond = ln::Prefs::GetInt("DM");
}

void ShopBooster::SetShopCanvas(ShopCanvas* canvas) { shopCanvas = canvas; }

// Only turns the purchased look on and never takes it off, so it can be run again at will:
// OnEnable calls it for old purchases and Charge for the new one.
void ShopBooster::CheckPurchased() {
    if (isBoosterPurchased(GlobalVariable::FiveLifeBoosterPref)) SetBoosterPurchased(fiveLifeBtn.get(), true);
    if (isBoosterPurchased(GlobalVariable::EightLifeBoosterPref)) SetBoosterPurchased(eightLifeBtn.get(), true);
    if (isBoosterPurchased(GlobalVariable::DashCoolDownBoosterPref)) SetBoosterPurchased(dashCoolDownBtn.get(), true);
}

// Depends on the order of the button's children: the first is shown while unbought, the second
// once bought. The two count checks are separate, so a button with a single child is still
// disabled and has that child hidden.
void ShopBooster::SetBoosterPurchased(ln::Button* button, bool purchased) {
    if (!button) return;
    button->interactable = !purchased;
    ln::Transform& t = button->transform();
    if (t.childCount() > 0) t.GetChild(0)->gameObject().SetActive(!purchased);
    if (t.childCount() > 1) t.GetChild(1)->gameObject().SetActive(purchased);
}

bool ShopBooster::isBoosterPurchased(const std::string& key) { return ln::Prefs::GetInt(key) == 1; }

// The pop-up opens even when the diamonds are short; it is told so by the last argument. That
// answer is worked out at the click, and Buy compares the price with `diamond` again when the
// callback runs.
void ShopBooster::Offer(const ln::Ref<ln::Button>& button, int price, void (ShopBooster::*buy)()) {
    if (ShopCanvas* screen = shopCanvas.get()) screen->AudioClick();
    if (ln::Button* b = button.get()) CommonFunctions::ScaleUpDown(b->transform());
    if (ConfirmPurchasePopupScript* popup = confirmPurchasePopupScript.get())
        popup->Init([this, buy] { (this->*buy)(); }, price, IsEnoughMoney(price));
}

void ShopBooster::OnClickFiveLifeBtn() { Offer(fiveLifeBtn, GlobalVariable::FiveLifePriceBooster, &ShopBooster::BuyFiveLife); }

void ShopBooster::OnClickEightLifeBtn() {
    Offer(eightLifeBtn, GlobalVariable::EightLifePriceBooster, &ShopBooster::BuyEightLife);
}

void ShopBooster::OnClickDashCoolDownBtn() {
    Offer(dashCoolDownBtn, GlobalVariable::DashCoolDownPriceBooster, &ShopBooster::BuyDashCoolDown);
}

// Changes the `diamond` copy and the flag but not the stored "DM", which waits for Charge. With 50
// diamonds and a price of 30, `diamond` becomes 20 and the flag 1 while "DM" still holds 50. A
// balance equal to the price is enough and leaves 0.
bool ShopBooster::Buy(int price, const char* flag) {
    if (diamond < price) return false;
    diamond -= price;
    ln::Prefs::SetInt(flag, 1);
    return true;
}

// Going through the ShopCanvas keeps its own `dm` copy and its counter in step with the charge.
// Without a canvas the balance is stored all the same, with no label to update.
void ShopBooster::Charge() {
    // The diamonds are stored after the flag and the effect, so the one flush of the charge saves
    // the whole purchase: a booster is never paid for and lost.
    if (ShopCanvas* screen = shopCanvas.get()) screen->SetDiamond(diamond);
    else ShopWallet::Store("DM", diamond, nullptr);
    // The flag is 1 by now, so this disables the button just bought.
    CheckPurchased();
}

void ShopBooster::BuyFiveLife() {
    // When the diamonds are short the method ends here, with the flag, "Life" and the wallet all
    // untouched.
    if (!Buy(GlobalVariable::FiveLifePriceBooster, GlobalVariable::FiveLifeBoosterPref)) return;
    SetLife(5);
    Charge();
}

void ShopBooster::BuyEightLife() {
    if (!Buy(GlobalVariable::EightLifePriceBooster, GlobalVariable::EightLifeBoosterPref)) return;
    SetLife(8);
    Charge();
}

void ShopBooster::BuyDashCoolDown() {
    if (!Buy(GlobalVariable::DashCoolDownPriceBooster, GlobalVariable::DashCoolDownBoosterPref)) return;
    SetTimeDashCoolDown();
    Charge();
}

int ShopBooster::GetLife() {
    if (!ln::Prefs::HasKey(GlobalVariable::Life)) ln::Prefs::SetInt(GlobalVariable::Life, 3);
    return ln::Prefs::GetInt(GlobalVariable::Life);
}

// Never lowers the value. After the eight-life booster, buying five lives tests 5 >= 8 and leaves
// "Life" at 8; on a new profile GetLife first creates 3, so 5 is written.
void ShopBooster::SetLife(int n) {
    if (n >= GetLife()) ln::Prefs::SetInt(GlobalVariable::Life, n);
}

// Needs no comparison like the one in SetLife: it writes one constant, so a repeat changes
// nothing.
void ShopBooster::SetTimeDashCoolDown() { ln::Prefs::SetInt(GlobalVariable::TimeDashCoolDown, kBoostedDashCoolDown); }

}  // namespace game
