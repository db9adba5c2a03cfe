// Bobs its object between where it stands and the local position pos, time seconds a leg, eased
// in and out along a sine, for ever (floating pickups, lanterns).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class AutoUpDown : public ln::Behaviour {
    LN_TYPE(AutoUpDown, ln::Behaviour)

public:
    ln::Vec3 pos{};     // the far local position of the bob
    float time = 1.0f;  // seconds for one leg

    void Start() override;
};

}  // namespace game
