// The enemies that home in on the ninja with no patrol: the flyers (Enemy_FlyA, Enemy_FlyingA,
// Enemy_FlyBoss), the bee (OngDan) and the serpent's soul (OrochiSoul), and the steps they share.
// CheckPlayerDistance runs 0.5 s after set-up and every 0.5 s after that: within AwakeDistance
// (straight-line, inclusive) the enemy wakes, beyond it it falls asleep, so it may chase on for up
// to 0.5 s after the ninja left. Awake it moves straight at the ninja (all three coordinates) by at
// most speed x the tick's step. The touch of a living one stings him (NinjaBiMuoiDot: poison,
// ignored while he is shielded or dying).
//
// Enemies ignore a disguised ninja: while he is disguised an awake homing enemy holds where it is
// (as the summoner's minion does) and takes up the chase when he shows again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ln {
class Collider2D;
class Rigidbody2D;
}  // namespace ln

namespace game {

class MainEventsLog;
class NinjaMovementScript;

class HomingEnemy : public ln::Behaviour {
    LN_TYPE(HomingEnemy, ln::Behaviour)

public:
    // The distance check's first run after set-up and its period, seconds.
    static constexpr float kCheckEvery = 0.5f;

    float speed = 3.0f;                          // chase speed, units per second
    ln::Ref<NinjaMovementScript> PlayerScript;   // found at set-up
    ln::Ref<MainEventsLog> mainEvent;            // found at set-up
    bool EnemyAwake = false;                     // chasing
    bool EnemyDead = false;
    float AwakeDistance = 10.0f;                 // wake radius

    // Wakes within AwakeDistance of the ninja, then sleeps beyond it.
    void CheckPlayerDistance();

protected:
    ~HomingEnemy() override = 0;

    // The set-up every homing enemy starts with: the ninja's controller, the level run, and the
    // distance check scheduled.
    void FindLevelObjects();
    // What waking and falling asleep change besides EnemyAwake (the flyers' wing trail).
    virtual void OnWake() {}
    virtual void OnSleep() {}

    // The ninja's position (the enemy's own when there is no ninja).
    ln::Vec3 NinjaPosition() const;
    bool NinjaDisguised() const;
    bool NinjaDying() const;
    // The tick's chase: awake, alive and the ninja showing, it moves toward him.
    bool Chasing() const;
    // Moves toward p by at most speed x the tick's step.
    void MoveToward(ln::Vec3 p);
    void ZeroVelocity();
    // The ninja's touch (other is the collider that touched): a living enemy stings him.
    void StingOnTouch(const ln::Collider2D& other);
    void ReportKill();  // NinjaKilledEnemy at the enemy's position
    ln::Vec3 position() const;

    ln::Ref<ln::Rigidbody2D> body_;
};

}  // namespace game
