// Keeps a UI element clear of the device's cut-outs: the element is laid out in its parent's
// rectangle shrunk to the screen's safe area (Screen::safeAreaInsets), so anything anchored to a
// corner or an edge (the HUD's counters, the touch buttons, pause) moves in past a notch, a
// camera hole or rounded corners, while full-screen dimmers without it still cover the whole view.
// Only the parts of the parent's rectangle that lie outside the safe area are cut off: an element
// whose parent already keeps clear is not moved again.
#pragma once

#include "engine/core/Component.h"

namespace ln {

class SafeArea : public Component {
    LN_TYPE(SafeArea, Component)
};

}  // namespace ln
