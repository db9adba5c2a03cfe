// The rating board's "OK" button: the player will rate the game; the answer is recorded ("Rated" 1)
// and the game quits.
#pragma once

#include "game/lobby/RateButton.h"

namespace game {

class RateOk : public RateButton {
    LN_TYPE(RateOk, RateButton)

public:
    RateOk() : RateButton("Ok,quit", true) {}
};

}  // namespace game
