// The rating board's three sprite buttons (RateOk, RateNo, RateLater): each answers the board and
// quits the game; "OK" and "No" also record that the player answered, so the board never opens
// again. The members differ only in their log line and in whether they record the answer.
#pragma once

#include "game/lobby/SpriteButton.h"

namespace game {

class RateButton : public SpriteButton {
    LN_TYPE(RateButton, SpriteButton)

protected:
    RateButton(const char* logLine, bool recordsAnswer) : logLine_(logLine), recordsAnswer_(recordsAnswer) {}

    void Press() override;
    void Release() override;

private:
    const char* logLine_;
    bool recordsAnswer_;
};

}  // namespace game
