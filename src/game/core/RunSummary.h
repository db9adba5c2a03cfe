// What the run earned, for the finish board: the scroll marks of this run (three, lit for each
// scroll taken), and the coins and diamonds taken since the level started ("+120"). It watches
// the level-run controller's wallet from the HUD: every rise of the coins or diamonds is counted
// (bags, diamonds, the diamond video), spending is not taken off, so a revival bought with coins
// does not hide what the level gave.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class MainEventsLog;

class RunSummary : public ln::Behaviour {
    LN_TYPE(RunSummary, ln::Behaviour)

public:
    std::vector<ln::Ref<ln::Image>> scrollMarks;  // lit for each scroll taken this run, left to right
    const ln::Sprite* litMark = nullptr;    // a scroll taken (null: the mark's own sprite)
    const ln::Sprite* unlitMark = nullptr;  // a scroll missed (null: the mark's own sprite)
    ln::Color markLit = ln::Color::white();
    ln::Color markUnlit{1.0f, 1.0f, 1.0f, 0.8f};
    ln::Ref<ln::Text> coinsText;     // "+N" coins taken
    ln::Ref<ln::Text> diamondsText;  // "+N" diamonds taken

    int coinsTaken() const { return coinsTaken_; }
    int diamondsTaken() const { return diamondsTaken_; }

    void Update() override;

private:
    void Redraw(const MainEventsLog& m);
    ln::Ref<MainEventsLog> controller_;
    int lastCoin_ = -1, lastDM_ = -1;
    int coinsTaken_ = 0, diamondsTaken_ = 0;
    int shownCoins_ = -1, shownDiamonds_ = -1, shownScrolls_ = -1;
};

}  // namespace game
