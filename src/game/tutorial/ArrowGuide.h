// The bobbing pointer arrow of the hints: while shown it rises distanceHeight and sinks back every
// half second, in real time (a hint stops game time while it points).
#pragma once

#include "engine/core/Component.h"

namespace game {

class ArrowGuide : public ln::Behaviour {
    LN_TYPE(ArrowGuide, ln::Behaviour)

public:
    float distanceHeight = 10.0f;  // how far it rises (canvas units for a UI arrow)

    static constexpr float kHalfPeriod = 0.5f;  // seconds up (and as long back down)

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
