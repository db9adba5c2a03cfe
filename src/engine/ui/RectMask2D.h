// Clips the UI below its object to its rectangle (drawing and pointer hits), as a scroll view's
// viewport does with the strip of level buttons that scrolls through it. Masks nest (the clip is
// the overlap); a turned mask clips to the box around it.
#pragma once

#include "engine/core/Component.h"

namespace ln {

class RectMask2D : public Component {
    LN_TYPE(RectMask2D, Component)
};

}  // namespace ln
