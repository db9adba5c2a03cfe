// The flying insects that home in on the ninja and kill him by touch (Enemy_FlyA, Enemy_FlyingA,
// Enemy_FlyBoss): the homing enemy's wake check and chase, with a sprite child mirrored to face
// him, a wing trail that trails only while awake, and the stomp. When its solid collider meets the
// ninja coming down on it (the contact normal, from him toward the flyer, below -0.35 in y and
// not flat along x) it dies: its death sound, the ninja thrown up by a force of 1500, itself
// pushed down, and 0.15 s later the kill reported and the flyer removed (iDied). Any other touch
// stings him. The state machine gets "Awake" and "Dead" every tick.
//
// The members (Enemy_FlyA, Enemy_FlyingA, Enemy_FlyBoss) differ in their wake radius, in what else
// kills them and in what their death leaves.
#pragma once

#include "game/enemies/HomingEnemy.h"

namespace ln {
class Animator;
class AudioSource;
class Collision2D;
class ParticleSystem;
}  // namespace ln

namespace game {

class FlyingEnemy : public HomingEnemy {
    LN_TYPE(FlyingEnemy, HomingEnemy)

public:
    static constexpr float kTrailAwake = 15.0f;   // wing-trail particles per second while awake
    static constexpr float kStompLift = 1500.0f;  // force that throws the stomping ninja up
    static constexpr float kStompPush = -200.0f;  // force that pushes the stomped flyer down
    static constexpr float kStompNormalY = -0.35f;
    static constexpr float kDeathDelay = 0.15f;   // from the stomp to iDied, seconds

    ln::Ref<ln::Animator> AnimatorController;   // parameters "Awake" and "Dead"
    ln::Ref<ln::GameObject> MySpriteOBJ;        // mirrored to face the ninja
    ln::Vec3 MySpriteOriginalScale{1, 1, 1};
    ln::Ref<ln::GameObject> player;             // the ninja's object (Enemy_FlyA, Enemy_FlyBoss)
    ln::Ref<ln::ParticleSystem> ParticleTrail;  // wing trail
    ln::Ref<ln::AudioSource> EnemyDiesAudio;    // optional death sound

    // Set-up: the level's objects, the distance check, the sprite's scale (facing left), the
    // trail off.
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const ln::Collision2D& collision) override;

    // The death: the kill reported, what the death leaves (Split), the flyer removed at once.
    void iDied();

protected:
    ~FlyingEnemy() override = 0;

    // Whether set-up keeps the ninja's object in `player`.
    virtual bool KeepsPlayerObject() const { return true; }
    // What its death leaves behind (the large flyer's four small ones).
    virtual void Split() {}

    void OnWake() override { SetTrail(kTrailAwake); }
    void OnSleep() override { SetTrail(0.0f); }

private:
    void SetTrail(float perSecond);
    bool FacingRight() const;
    void Face(bool right);
};

}  // namespace game
