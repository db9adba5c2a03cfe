// One ice shard of a falling-ice trap: a dynamic body without gravity and a trigger collider.
// SetTarget places it at its start and turns it so that its forward axis (the sprite's +x) points
// at the aim; switched on, it flies straight through the aim at `speed` on every physics tick and
// switches itself off 5 s later (DelayInActive) if it hit nothing. When the ninja or a collider
// tagged "Wall" enters it: the impact effect hitTemplate (optional) is copied at the point of that
// collider nearest to the shard and removed when its particles are done, the shard goes off, the
// camera shakes (0.7 s, 0.15, after 0.1 s) and the ninja, if it was he, is impaled. Switched off,
// the shard goes back to startPos.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/traps/hazards/TrapBase.h"

namespace ln {
class Rigidbody2D;
}

namespace game {

class IceEffMoveScript : public TrapBase {
    LN_TYPE(IceEffMoveScript, TrapBase)

public:
    static constexpr float kLifetime = 5.0f;       // seconds of flight before it switches off
    static constexpr float kShakeDuration = 0.7f;  // the camera shake of an impact
    static constexpr float kShakeMagnitude = 0.15f;
    static constexpr float kShakeDelay = 0.1f;

    float speed = 0.0f;                   // units per second
    ln::Ref<ln::GameObject> hitTemplate;  // impact effect (optional; switched off in the prefab)
    ln::Vec3 startPos{};                  // where the shard returns when switched off
    ln::Ref<ln::Rigidbody2D> rb;          // own body
    ln::Vec3 posTarget{};                 // the position requested this tick

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(ln::Collider2D& other) override;

    void SetTarget(ln::Vec3 start, ln::Vec3 aim);
    void DelayInActive();
};

}  // namespace game
