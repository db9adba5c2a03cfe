// The rating board's "No" button: the player declines to rate; the answer is recorded ("Rated" 1)
// and the game quits.
#pragma once

#include "game/lobby/RateButton.h"

namespace game {

class RateNo : public RateButton {
    LN_TYPE(RateNo, RateButton)

public:
    RateNo() : RateButton("No,quit", true) {}
};

}  // namespace game
