// What the flying boss shoots: a rock of its walls or an aimed fireball. Made from its template
// by Boss_Shoot and gone 6 s later. It heads right (its sprite mirrored) when it starts left of
// x = 0, else left. A fireball flies straight at its aim point (target) at speed and stays there;
// a rock shivers, waits rockDelay and then flies along its heading. When the ninja touches it
// (unless he is dashing through) it stops, bursts (hitVFX) and is gone a second later; a rock also
// electrocutes him. (A fireball kills through its tag "BossTrap", which the ninja's own trigger
// handling answers, sparing a dashing ninja as well.)
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class NinjaMovementScript;

class Boss2Bullet : public ln::Behaviour {
    LN_TYPE(Boss2Bullet, ln::Behaviour)

public:
    static constexpr float kLifetime = 6.0f;       // seconds
    static constexpr float kBurstLifetime = 1.0f;  // seconds after a hit
    static constexpr float kArrival = 0.01f;       // units
    // The rock's shiver: after 0.3 s of real time, for 0.2 s, the sprite off by up to 0.1.
    static constexpr float kShiverDelay = 0.3f;
    static constexpr float kShiverTime = 0.2f;
    static constexpr float kShiver = 0.1f;

    float speed = 10.0f;           // units per second
    bool isFireBall = false;
    ln::Ref<ln::Transform> sprite;
    ln::Ref<ln::GameObject> hitVFX;
    float rockDelay = 0.5f;        // seconds a rock waits before it flies
    ln::Ref<NinjaMovementScript> PlayerScript;  // found when it is made
    ln::Vec2 dir{-1, 0};           // a rock's heading
    ln::Vec3 target{};             // a fireball's aim point

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(ln::Collider2D& other) override;

private:
    ln::Routine Shiver();
    float age_ = 0.0f;
};

}  // namespace game
