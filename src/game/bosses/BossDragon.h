// A behaviour the flying boss's arena carries on its sleeping dragon prop (the nest's guardian
// carved in the rock): it has no steps of its own; the prop is scenery.
#pragma once

#include "engine/core/Component.h"

namespace game {

class BossDragon : public ln::Behaviour {
    LN_TYPE(BossDragon, ln::Behaviour)
};

}  // namespace game
