// The storm cloud: after `delay` seconds its animation starts cycling; each cycle raises Giat as
// lightning strikes and StopGiat as it ends. A strike counts only while the cloud lies within 20
// units of the ninja: then danger is set, the electric cue plays at the cloud, and every frame
// until StopGiat a ray is traced from StartPoint straight down (unlimited, the default layers);
// when the first thing it meets is the ninja, he is electrocuted. A level without a ninja loses
// its clouds at once.
#pragma once

#include "engine/core/Object.h"
#include "game/traps/hazards/ElectricTrap.h"

namespace ln {
class Transform;
}

namespace game {

class TrapMay : public ElectricTrap {
    LN_TYPE(TrapMay, ElectricTrap)

public:
    ln::Ref<ln::Transform> StartPoint;  // origin of the lightning ray
    float delay = 0.0f;                 // seconds before the cycle starts

    void Start() override;
    void Update() override;

    void StartDelay();
    // Animation events of the cycle (StopGiat is the family's).
    void Giat();
};

}  // namespace game
