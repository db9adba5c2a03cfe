// Fades the UI below its object as one: every element under it is drawn with its alpha multiplied
// by the group's (groups nest, their alphas multiply). Fading changes only the look: the elements
// keep taking pointer hits and stay interactable, so a faded control still answers a finger.
// With blocksRaycasts off the elements below take no pointer hits at all (pointers reach what
// lies under them), as for controls put away while a board covers the play.
#pragma once

#include "engine/core/Component.h"

namespace ln {

class CanvasGroup : public Component {
    LN_TYPE(CanvasGroup, Component)

public:
    float alpha = 1.0f;  // 0 (invisible) .. 1
    bool blocksRaycasts = true;
};

}  // namespace ln
