// The guard's bullet (pool "GuardBullet"): flies along its own right axis and bursts on the first
// thing it meets on attackLayer, hurting every enemy (tag "Enemy") within explositionRange with a
// damage number each, a burst effect and a small shake. A GenericObject beside it sends a bullet
// that met nothing back to its pool after a while.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"

namespace ln {
class Collider2D;
}

namespace game {

class BulletMove : public ln::Behaviour {
    LN_TYPE(BulletMove, ln::Behaviour)

public:
    static constexpr float kProbe = 0.5f;  // length of the ray ahead, units
    static constexpr float kShakeTime = 0.05f, kShakeMagnitude = 0.05f;

    float speed = 2.0f;  // units per second
    ln::LayerMask attackLayer;
    int damage = 10;
    ln::Ref<ln::GameObject> explosionVFX;  // designer reference (the burst comes from "GuardBulletVFX")
    float explositionRange = 1.5f;

    void Update() override;
    // The burst at the bullet: back to the pool, damage to the enemies around, the effect.
    void Explode();

private:
    std::vector<ln::Collider2D*> hits_;
};

}  // namespace game
