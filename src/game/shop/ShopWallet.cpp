/*
 * Keeps the wallet's numbers in the preference store and passes them on to the counting displays.
 * Load creates the keys before it reads them, so a new profile gets dmDefault at once.
 */
#include "game/shop/ShopWallet.h"

#include "engine/prefs/Prefs.h"
#include "game/core/TweenChangeValue.h"

namespace game::ShopWallet {

void CreateIntIfMissing(const char* key, int value) {
    // A stored 0 counts as present, so a player who has spent everything is not given the default
    // again.
    if (ln::Prefs::HasKey(key)) return;
    ln::Prefs::SetInt(key, value);
    ln::Prefs::Save();
}

void Load(int& coin, int& dm, int dmDefault) {
    CreateIntIfMissing("Coin", 0);
    CreateIntIfMissing("DM", dmDefault);
    coin = ln::Prefs::GetInt("Coin");
    dm = ln::Prefs::GetInt("DM");
}

void ShowAtOnce(TweenChangeValue* coinText, int coin, TweenChangeValue* dmText, int dm) {
    if (coinText) coinText->SetValue(coin);
    if (dmText) dmText->SetValue(dm);
}

void Store(const char* key, int v, TweenChangeValue* display) {
    ln::Prefs::SetInt(key, v);
    ln::Prefs::Save();
    if (display) display->TweenValueChange(v);
}

}  // namespace game::ShopWallet
