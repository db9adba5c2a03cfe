// One skill gauge of the level HUD: the fill image on a skill button that shows the fraction of a
// cool-down or a skill's duration still to run, falling from 1 to 0 over its period of game time.
// The level-run controller keeps six: the dash, throw and disguise cool-downs, the disguise's
// duration, the shield's and the kill-all's (each registered on it under the game's own names,
// e.g. DashCoolDown / isDashFill / timeDashFill / dtime / colD).
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace game {

struct Gauge {
    ln::Ref<ln::Image> image;  // the button's fill image (scene data)
    bool running = false;      // the gauge is drawn every frame until it runs out
    float endTime = 0.0f;      // game time at which it is empty
    float period = 0.0f;       // seconds from full to empty
    float fraction = 0.0f;     // the fraction drawn last

    // Starts it full, to run out `seconds` after `now`.
    void Start(float seconds, float now) {
        running = true;
        period = seconds;
        endTime = now + seconds;
    }

    // Draws the fraction still to run at `now`; false (and the image emptied) once it has run out.
    // Leaves `running` to the caller: the disguise-duration gauge decides what its end stops.
    bool Step(float now) {
        fraction = period > 0.0f ? (endTime - now) / period : 0.0f;
        if (fraction > 0.0f) {
            Fill(fraction);
            return true;
        }
        Fill(0.0f);
        return false;
    }

    void Fill(float v) const {
        if (ln::Image* i = image.get()) i->fillAmount = v;
    }
};

}  // namespace game
