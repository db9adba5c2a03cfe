// The ninja's pickup sensor: a trigger collider carried by the ninja. A pickup is any trigger
// collider tagged with one of the six pickup tags, tested in this order: "Money" (small coin bag),
// "TienTo" (big coin bag), "BV" (shield), "Soul" (health), "DM" (diamond), "Scroll". The ninja's
// matching operation gets the pickup's position and the pickup's object is removed in the same
// contact; an object with any other tag is left where it is. The amounts are the level run's.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class NinjaMovementScript;

class Bonus : public ln::Behaviour {
    LN_TYPE(Bonus, ln::Behaviour)

public:
    ln::Ref<NinjaMovementScript> mainScript;  // the ninja whose sensor this is

    // Without a mainScript in the scene data, takes the ninja the sensor hangs from.
    void Start() override;
    void OnTriggerEnter2D(ln::Collider2D& other) override;
};

}  // namespace game
