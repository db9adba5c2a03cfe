/*
 * Each pop-up call takes one entry from GetCoinHUD and gives it the colour of its kind. Coins,
 * diamonds and critical labels share the cursor c, so they use up the same ring, and an entry
 * still on show is reused once the cursor comes round to it.
 */
#include "game/effects/HUDText.h"

#include "engine/core/TypeBuilder.h"
#include "game/effects/HUDTextChild.h"

namespace game {

LN_DEFINE_TYPE(HUDText)

void HUDText::Describe(ln::TypeBuilder<HUDText>& t) {
    t.Field("coinHUD", &HUDText::coinHUD)
        .Field("coinColor", &HUDText::coinColor)
        .Field("dmColor", &HUDText::dmColor)
        .Field("critColor", &HUDText::critColor)
        .Field("c", &HUDText::c)
        .Message("ShowCoinHud", &HUDText::ShowCoinHud)
        .Message("ShowDMHud", &HUDText::ShowDMHud)
        .Message("ShowHudPos", &HUDText::ShowHudPos);
}

HUDTextChild* HUDText::GetCoinHUD() {
    if (coinHUD.empty()) return nullptr;
    // c is also a described field, so it can hold an index the list does not have; it restarts at
    // 0 before indexing.
    if (c < 0 || c >= static_cast<int>(coinHUD.size())) c = 0;
    HUDTextChild* entry = coinHUD[static_cast<std::size_t>(c)].get();
    // With 3 entries c runs 0, 1, 2, 0.
    if (++c >= static_cast<int>(coinHUD.size())) c = 0;
    return entry;
}

void HUDText::ShowCoinHudOut(int coin, ln::Vec3 p) {
    if (HUDTextChild* e = GetCoinHUD()) e->ShowOut(coin, coinColor, p);
}

void HUDText::ShowDMHudOut(int dm, ln::Vec3 p) {
    if (HUDTextChild* e = GetCoinHUD()) e->ShowOut(dm, dmColor, p);
}

void HUDText::ShowHudPos(ln::Vec3 p) {
    if (HUDTextChild* e = GetCoinHUD()) e->ShowPos("Critical", critColor, p);
}

void HUDText::ShowCoinHud(int coin) {
    if (HUDTextChild* e = GetCoinHUD()) e->Show(coin, coinColor);
}

void HUDText::ShowDMHud(int dm) {
    if (HUDTextChild* e = GetCoinHUD()) e->Show(dm, dmColor);
}

}  // namespace game
