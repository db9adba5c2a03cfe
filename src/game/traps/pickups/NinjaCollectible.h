// A soul that bursts when the ninja touches it: once, its sprites go, its particles burst and
// the object is removed a second later.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class ParticleSystem;
}

namespace game {

class NinjaCollectible : public ln::Behaviour {
    LN_TYPE(NinjaCollectible, ln::Behaviour)

public:
    static constexpr int kBurstCount = 10;        // particles emitted on pickup
    static constexpr float kRemoveDelay = 1.0f;   // seconds from pickup to removal

    bool collected = false;                    // picked up already
    ln::Ref<ln::GameObject> SoulSprites;       // the visible sprites
    ln::Ref<ln::ParticleSystem> SoulParticles; // burst on pickup

    void OnTriggerEnter2D(ln::Collider2D& other) override;
    // Removes the collectible (scheduled by name after the pickup).
    void DestroyObject();
};

}  // namespace game
