// Fades the on-screen touch controls while the player plays with the keyboard or a gamepad, so
// the buttons in the lower corners do not hide the soldiers ahead of the ninja; a click or a touch
// on the screen brings them back at once. The controls stay where they are and keep working
// (their gauges and prices still show, faintly), and which panels are shown stays with the
// level-run controller.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class TouchControlsFade : public ln::Behaviour {
    LN_TYPE(TouchControlsFade, ln::Behaviour)

public:
    std::vector<ln::Ref<ln::CanvasGroup>> groups;  // the control panels faded together
    float fadedAlpha = 0.3f;                        // their alpha while keys or a gamepad are in use
    float fadeSeconds = 0.25f;                      // real time from full to faded

    void Update() override;
};

}  // namespace game
