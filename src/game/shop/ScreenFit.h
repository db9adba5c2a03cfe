// A shop screen's content, drawn at its design size (1920 x 1080 canvas units) and scaled down as
// a whole to fit the canvas, whatever the device's shape: on a phone wider than 16:9 the screen
// keeps its layout and stays inside the view instead of losing its top and bottom rows. The
// element's own rectangle is the design size, centred; the scale is set on its transform.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class ScreenFit : public ln::Behaviour {
    LN_TYPE(ScreenFit, ln::Behaviour)

public:
    ln::Vec2 designSize{1920, 1080};
    float maxScale = 1.0f;  // never drawn larger than designed

    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
    // Scales the content to the largest size that fits the canvas.
    void Fit();
};

}  // namespace game
