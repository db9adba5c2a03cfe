// An object that bounces off the edges of the screen: near an edge it mirrors its heading (and
// turns about at the left and right edges), then waits a moment before it may turn again.
#pragma once

#include "engine/core/Component.h"

namespace game {

class RefectTouchScreen : public ln::Behaviour {
    LN_TYPE(RefectTouchScreen, ln::Behaviour)

public:
    float delayTime = 0.0f;
    bool canRotate = false;

    void Update() override;
};

}  // namespace game
