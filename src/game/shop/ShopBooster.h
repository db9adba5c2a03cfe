// The booster tab of the shop screen: three one-time boosters sold for diamonds through the
// confirmation pop-up, whose effects every later level run reads: five lives ("Life" raised to 5),
// eight lives ("Life" raised to 8) and a shorter dash cool-down ("TimeDashCoolDown" = 11 s). A
// bought booster's button stays disabled and shows its purchased mark (its second child) instead
// of its price (its first child).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class Button;
class Text;
}  // namespace ln

namespace game {

class ConfirmPurchasePopupScript;
class ShopCanvas;

class ShopBooster : public ln::Behaviour {
    LN_TYPE(ShopBooster, ln::Behaviour)

public:
    static constexpr int kBoostedDashCoolDown = 11;  // seconds

    ln::Ref<ln::Button> fiveLifeBtn;
    ln::Ref<ln::Button> eightLifeBtn;
    ln::Ref<ln::Button> dashCoolDownBtn;
    ln::Ref<ln::Text> fiveLifePriceTxt;
    ln::Ref<ln::Text> eightLifePriceTxt;
    ln::Ref<ln::Text> dashCoolDownPriceTxt;
    ln::Ref<ShopCanvas> shopCanvas;
    ln::Ref<ConfirmPurchasePopupScript> confirmPurchasePopupScript;
    int coin = 0;  // working copies of "Coin" and "DM"
    int diamond = 0;

    // Created: binds the three buttons and writes their prices.
    void Awake() override;
    // Shown: the bought boosters marked, the wallet read.
    void OnEnable() override;

    void OnClickFiveLifeBtn();
    void OnClickEightLifeBtn();
    void OnClickDashCoolDownBtn();
    // The pop-up's confirmations: each buys nothing when the diamonds are short.
    void BuyFiveLife();
    void BuyEightLife();
    void BuyDashCoolDown();
    void CheckPurchased();
    void SetBoosterPurchased(ln::Button* button, bool purchased);
    static bool isBoosterPurchased(const std::string& key);
    bool IsEnoughMoney(int price) const { return diamond >= price; }
    // "Life", created with 3 (without a flush) when missing.
    static int GetLife();
    // "Life" = n unless it is already higher.
    static void SetLife(int n);
    static void SetTimeDashCoolDown();
    void SetShopCanvas(ShopCanvas* canvas);

private:
    void Offer(const ln::Ref<ln::Button>& button, int price, void (ShopBooster::*buy)());
    // Charges the price and stores the flag with the booster's effect; false when short.
    bool Buy(int price, const char* flag);
    // Stores the charged diamonds (flushing the purchase) and marks the bought boosters.
    void Charge();
};

}  // namespace game
