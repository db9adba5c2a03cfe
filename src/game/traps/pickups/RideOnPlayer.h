// Hangs its object under the ninja (the object tagged "Player") when the level starts, at
// `localPosition` from him, so that it moves with him from then on. A level puts the ninja's
// pickup sensor on him this way (prefab "PickupSensorOnPlayer") while the ninja prefab does not
// carry one itself; the sensor's Bonus is pointed at him at the same time. When he already
// carries a sensor, the object removes itself instead.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class RideOnPlayer : public ln::Behaviour {
    LN_TYPE(RideOnPlayer, ln::Behaviour)

public:
    ln::Vec3 localPosition{0, 0, 0};  // where it hangs, in the ninja's space

    void Start() override;
};

}  // namespace game
