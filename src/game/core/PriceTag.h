// A price on the HUD that tells whether the wallet reaches it: the revival's 3000 coins on the
// revival board, a paid skill's diamonds under its button. Out of reach, the price turns red, the
// button it sits on is dimmed and a note says what the player has ("You have 39"); in reach it
// reads as the HUD draws it. The button keeps working either way: pressing an unaffordable revival
// still opens the "not enough coins" notice, and an unaffordable skill its diamond offer.
// The wallet is the level-run controller's (found by its tag "MainEventLog").
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class MainEventsLog;

enum class PriceCurrency { Coin = 0, Diamond = 1 };

class PriceTag : public ln::Behaviour {
    LN_TYPE(PriceTag, ln::Behaviour)

public:
    int price = 0;
    PriceCurrency currency = PriceCurrency::Coin;
    bool freeInTutorial = false;                          // the tutorial levels give every skill for free
    ln::Ref<ln::Text> label;                              // the price (turns red out of reach)
    ln::Ref<ln::Image> button;                            // dimmed out of reach (null: none)
    ln::Ref<ln::Text> note;                               // "You have N" out of reach, hidden in reach (null: none)
    ln::Color outOfReachColor{0.88f, 0.16f, 0.12f, 1.0f};
    ln::Color dimColor{0.62f, 0.62f, 0.62f, 1.0f};         // the button's colour out of reach

    // Whether the wallet reaches the price now (true without a controller).
    bool InReach() const;
    // Redraws the label, button and note for the wallet now.
    void Refresh();

    void Start() override;
    void Update() override { Refresh(); }

private:
    MainEventsLog* Wallet() const;
    ln::Color labelColor_ = ln::Color::white();
    ln::Color buttonColor_ = ln::Color::white();
    bool remembered_ = false;
    int shownHave_ = -1;
    mutable ln::Ref<MainEventsLog> wallet_;
};

}  // namespace game
