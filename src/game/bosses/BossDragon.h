// A behaviour the flying boss's arena carries on the beast's nest (BossFlyNest): it has no steps of
// its own; the nest is scenery, hidden when the beast wakes (BossScript::TurnOffBossSleepObj).
#pragma once

#include "engine/core/Component.h"

namespace game {

class BossDragon : public ln::Behaviour {
    LN_TYPE(BossDragon, ln::Behaviour)
};

}  // namespace game
