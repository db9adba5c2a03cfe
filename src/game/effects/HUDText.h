// Floating HUD numbers: a ring of prepared texts used in turn (the coin and diamond pop-ups of
// pick-ups and spends, and the "Critical" label of critical hits). Nothing is created per pop-up.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

class HUDTextChild;

class HUDText : public ln::Behaviour {
    LN_TYPE(HUDText, ln::Behaviour)

public:
    std::vector<ln::Ref<HUDTextChild>> coinHUD;  // the ring of prepared texts
    ln::Color coinColor = ln::Color::white();
    ln::Color dmColor = ln::Color::white();
    ln::Color critColor = ln::Color::white();
    int c = 0;                                   // the next entry

    // The next entry of the ring (null when the ring is empty).
    HUDTextChild* GetCoinHUD();
    void ShowCoinHudOut(int coin, ln::Vec3 p);
    void ShowDMHudOut(int dm, ln::Vec3 p);
    void ShowHudPos(ln::Vec3 p);
    void ShowCoinHud(int coin);
    void ShowDMHud(int dm);
};

}  // namespace game
