// The rating board's "Later" button: the game quits and the board may open again on a later quit.
#pragma once

#include "game/lobby/RateButton.h"

namespace game {

class RateLater : public RateButton {
    LN_TYPE(RateLater, RateButton)

public:
    RateLater() : RateButton("Later,quit", false) {}
};

}  // namespace game
