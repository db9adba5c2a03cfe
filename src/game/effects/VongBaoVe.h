// The ninja's shield ring (a particle effect): follows the ninja while the shield lasts, then is
// parked out of sight.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class ParticleSystem;
}

namespace game {

class VongBaoVe : public ln::Behaviour {
    LN_TYPE(VongBaoVe, ln::Behaviour)

public:
    float timeBV = 0.0f;                     // the ring's end time
    ln::Ref<ln::ParticleSystem> particle;    // its own particle effect
    ln::Ref<ln::GameObject> player;          // the object tagged "Player"
    bool remove = false;                     // the ring has been parked

    void Start() override;
    void FixedUpdate() override;
    // Shows the ring on the ninja for t seconds.
    void BV(float t);
    // Ends the ring (parked on the next physics tick).
    void playerDie();

private:
    void FindPlayer();
};

}  // namespace game
