// The fixed shooters that each guard one straight line (Sniper, SniperV2, BanTen) and the steps
// they share: the guard ray from startPoint toward endPoint (dir, fixed at set-up), maxDistance
// long, against layer; spotting the ninja on it in the frame tick while waiting; the shot's ray;
// the cool-down after every shot (WaitCoolDown: cooldown seconds, hit or miss, then waiting
// again); and the death, after which the shooter stays in the level, inert. Each class says what
// spotting the ninja starts and what its shots do to him.
//
// A shooter object is this behaviour with its colliders (tagged "Enemy", what shurikens hit), an
// Animator (triggers "ban" and "die") and the two points of its line; the classes declare only the
// fields they use of those below.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace ln {
class Animator;
class AudioClip;
class AudioSource;
class BoxCollider2D;
class ParticleSystem;
class Transform;
}  // namespace ln

namespace game {

class LineShooter : public ln::Behaviour {
    LN_TYPE(LineShooter, ln::Behaviour)

public:
    ln::Ref<ln::Transform> startPoint, endPoint;  // the guarded line
    ln::Ref<ln::Transform> GunHead;               // muzzle (Sniper, SniperV2)
    float maxDistance = 10.0f;                    // ray length
    float cooldown = 2.0f;                        // seconds between shots
    ln::Ref<ln::AudioSource> audioS;
    const ln::AudioClip* fireA = nullptr;   // shot
    const ln::AudioClip* readyA = nullptr;  // ready (Sniper, BanTen)
    const ln::AudioClip* dieA = nullptr;    // death
    ln::Vec2 dir{1, 0};                     // endPoint - startPoint, fixed at set-up
    bool waiting = true;                    // ready to spot the ninja
    bool alive = true;
    ln::Ref<ln::Animator> anim;
    ln::LayerMask layer;                      // what the rays see
    ln::Ref<ln::Transform> maufun;            // blood spurt shown on death (Sniper, BanTen)
    ln::Ref<ln::ParticleSystem> bulletEff;    // shot trail (Sniper, SniperV2)
    ln::Ref<ln::ParticleSystem> RockEff;      // rubble as it rises (SniperV2, optional)
    ln::Ref<ln::BoxCollider2D> boxCollider;   // its hit box, on only while up (SniperV2)

    // Set-up: waiting and alive, the line's direction; the class takes its parts (SetUp).
    void Start() override;
    // While alive and waiting: the guard ray; the ninja on it stops the waiting and is Spotted.
    void Update() override;

    // Waits cooldown seconds, then waits for the ninja again.
    ln::Routine WaitCoolDown();
    // The death, once: no longer alive, its death sound, the blood spurt (when it has one), "die",
    // and its hit box off (when it has one).
    void die();
    // The shot's first event (Sniper, BanTen): the ready sound.
    void ReadyToFire();

    // Damage entry points: each kills. A class registers those it answers (the archer only Hit).
    void Hit(ln::Vec2 p);
    void Hit2(ln::Vec2 p);
    void DashOver();
    void Exp();

protected:
    ~LineShooter() override = 0;

    // The class's own set-up parts, after the shared ones: by default the state machine of its
    // own object.
    virtual void SetUp();
    // The ninja stepped on the guarded line: by default the shooting animation ("ban").
    virtual void Spotted();

    // The guard ray, from startPoint along dir for maxDistance.
    ln::RaycastHit2D GuardRay() const;
    // Every shot ends with the cool-down.
    void CoolDown();
    void PlaySound(const ln::AudioClip* clip);
    void SetTrigger(const char* name);
};

}  // namespace game
