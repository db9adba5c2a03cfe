// The wallet as the shop screens read, show and charge it: "Coin" and "DM", created when missing,
// shown on the screens' counting numbers.
#pragma once

namespace game {
class TweenChangeValue;
}

namespace game::ShopWallet {

// Writes key = value and flushes when the key is missing.
void CreateIntIfMissing(const char* key, int value);
// Creates "Coin" with 0 and "DM" with dmDefault when missing (each with a flush) and reads both.
void Load(int& coin, int& dm, int dmDefault = 0);
// Both displays show their numbers at once (a missing display is skipped).
void ShowAtOnce(TweenChangeValue* coinText, int coin, TweenChangeValue* dmText, int dm);
// Stores key = v, flushes, and the display (if any) counts to v.
void Store(const char* key, int v, TweenChangeValue* display);

}  // namespace game::ShopWallet
