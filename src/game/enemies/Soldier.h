// The soldiers' shared record and the steps every member of the family repeats: set-up,
// the activation window, the move-toward primitive, the facing rule, the strike ray, the critical
// roll, the sword strike, the death entry points Hit2, DashOver and Exp, and the corpse. Each
// soldier class (EnemyBase, LinhGacKG, LinhCamKiem, LinhDash, LinhGacKK, LinhGai, LinhCauGai, and
// the ranged LinhGacSung, LinhNemBom and LinhSummoner) derives from this one and writes its own physics tick, attack step, strike, Hit and death
// (iDied) in its own order, out of these steps, where they are not the family's shared ones.
//
// A soldier object is: this behaviour, a Rigidbody2D and its colliders on the root (tagged
// "Enemy", which is what shurikens hit); a sprite child (MySpriteOBJ) mirrored by the sign of its
// x scale; under it an animation child (anim) with the Animator, its SpriteRenderer and the
// companion that relays the strike event; and a startPoint (eye or weapon) that every ray starts
// from. Soldiers move by setting their position; their body's velocity is zeroed every tick.
//
// Not every class declares every member below: each registers only the fields the family gives
// it (LinhDash has no crit, speak or active; LinhCamKiem and LinhCauGai no speak; LinhGai no
// attackingTime; the bomb thrower only its hand, state machine, references and flags), and never
// reads the others.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace ln {
class Animator;
class Rigidbody2D;
class Transform;
}  // namespace ln

namespace game {

class EffectController;
class MainEventsLog;
class NinjaMovementScript;

class Soldier : public ln::Behaviour {
    LN_TYPE(Soldier, ln::Behaviour)

public:
    // Soldiers farther than this from the ninja along x sleep (the window's edge is awake).
    static constexpr float kActivationRange = 35.0f;
    // Corpses are removed this long after the death, seconds.
    static constexpr float kCorpseLifetime = 3.0f;

    // ---- the common record ----
    float speed = 0.0f;        // patrol speed, units per second
    float speedFollow = 0.0f;  // chase or charge speed, units per second
    int hp = 0;                // non-critical hits that kill; below 1 acts as 1
    float attackDistance = 0.0f;  // strike ray length; a swing starts within attackDistance - 0.5
    ln::Ref<NinjaMovementScript> PlayerScript;  // found at set-up
    ln::Ref<MainEventsLog> mainEvent;           // found at set-up
    bool EnemyDead = false;     // set by the first lethal entry point; every entry point then returns
    bool canSeePlayer = false;  // spotted the ninja, chasing
    bool attacking = false;     // a swing started and its cool-down has not run out
    ln::Ref<ln::Transform> startPoint;   // origin of every ray
    ln::Ref<ln::Animator> anim;          // on the animation child
    ln::Ref<ln::GameObject> MySpriteOBJ; // mirrored by the sign of its x scale
    ln::Vec3 MySpriteOriginalScale{1, 1, 1};
    ln::Ref<ln::Transform> player;  // the ninja's transform, found at set-up
    ln::Ref<ln::Transform> target;  // the current movement goal: a marker or the ninja
    ln::Vec2 dir{1, 0};             // facing, (1, 0) or (-1, 0)
    ln::LayerMask layer;            // what every ray of the soldier sees

    // ---- members some classes declare ----
    float attackingTime = 2.0f;  // attack cool-down, seconds
    int crit = 0;                // critical chance, copied from the level run at set-up
    bool speak = true;           // the first-sight cue is still to play
    bool active = true;          // awake (near the ninja)

    // AttackCoolDown: waits attackingTime seconds, then clears attacking.
    ln::Routine AttackCoolDown();

    // ---- the death entry points every soldier shares ----
    // The death itself, written by each class. Not guarded by EnemyDead: only the entry points
    // call it, behind that flag.
    virtual void iDied() = 0;
    // Golden shuriken: death, no blood.
    virtual void Hit2(ln::Vec2 p);
    // The dashing ninja: death with blood.
    virtual void DashOver();
    // Explosions: death with blood.
    void Exp();

protected:
    ~Soldier() override = 0;

    // ---- set-up ----
    // Finds the ninja ("Player") and the level run ("MainEventLog"); with copyCrit also takes the
    // run's crit.
    void FindLevelObjects(bool copyCrit);
    // Records the sprite's scale and faces right.
    void RecordSpriteScale();

    // ---- the activation window ----
    // True when the soldier lies more than 35 units from the ninja along x.
    bool OutsideWindow() const;
    // Runs the window for this tick: outside it the soldier falls asleep (once) and false is
    // returned; inside it wakes (once) and true is returned. A soldier without a ninja stays as it
    // is and does nothing (false).
    bool ActivationWindow();
    // Variant additions to falling asleep (run first) and to waking (run last).
    virtual void BeforeSleep() {}
    virtual void AfterWake() {}

    // ---- movement and facing ----
    void ZeroVelocity();
    // Moves toward p by at most speedValue x the tick's step; within reach it lands exactly on p.
    void MoveToward(ln::Vec3 p, float speedValue);
    bool FacingRight() const;
    void FaceLeft();
    void FaceRight();
    // The facing rule of the patrol: turn left when facing right with x past the goal, then right
    // when facing left short of it.
    void FaceToward(float x);
    ln::Vec3 position() const;

    // ---- rays and strikes ----
    // The ray from startPoint along dir.
    ln::RaycastHit2D Ray(float length) const;
    static bool IsPlayer(const ln::RaycastHit2D& hit);
    // A swing's or a shot's strike on what the ray met: sparks off a shielded ninja, else blood and
    // the wound (the impale NinjaBiXien; a gun's NinjaBiBan).
    void Strike(const ln::RaycastHit2D& hit, void (NinjaMovementScript::*wound)() = nullptr);
    // A charger's contact: blood and the impale, nothing at all on a shielded ninja.
    void ContactStrike(const ln::RaycastHit2D& hit);
    // Sets attacking, fires "Attack" and starts the cool-down.
    void StartAttack();
    // The sword strike frame: the cue EnemyChemK, then a swing's strike on what the
    // attackDistance ray meets.
    void SwordStrike();

    // ---- hits and death ----
    // The roll of a hit: a whole number 0..98; the hit is critical when it is at most crit.
    bool CriticalRoll() const;
    // The shared first steps of Hit on a soldier of class S: nothing when already dead; with
    // rollsCrit a critical hit kills (iDied, then the crit cue at the soldier); hp below 2 kills;
    // else one point is lost and true is returned (the class then reacts).
    template <class S>
    bool HitSurvived(S& self, bool rollsCrit);
    // DashOver, Exp and Hit2: nothing when already dead; else dead, blood at the soldier when
    // asked, and iDied.
    template <class S>
    void Killed(S& self, bool blood);
    void Blood();    // ToeMau at the soldier's position
    void CritCue();  // the level run's CritHUD at the soldier's position
    void ReportKill();      // NinjaKilledEnemy at the soldier's position
    void ReportKillNoRw();  // NinjaKilledEnemyNoRw at the soldier's position
    void DisableOwnColliders();
    void SetGravityScale(float g);
    void RemoveCorpseLater();
    // The death where the soldier stands: kill report, "Die", no gravity, its colliders off and
    // the corpse removed 3 s later.
    void DieInPlace();

    // ---- the services ----
    EffectController* Effect() const;  // looked up by tag "Effect" at each use
    void SetAnimBool(ln::NameId parameter, bool value);
    void SetAnimTrigger(ln::NameId parameter);

    ln::Ref<ln::Rigidbody2D> body_;
};

template <class S>
bool Soldier::HitSurvived(S& self, bool rollsCrit) {
    if (EnemyDead) return false;
    if (rollsCrit && CriticalRoll()) {
        EnemyDead = true;
        self.iDied();
        CritCue();
        return false;
    }
    if (hp < 2) {
        EnemyDead = true;
        self.iDied();
        return false;
    }
    --hp;
    return true;
}

template <class S>
void Soldier::Killed(S& self, bool blood) {
    if (EnemyDead) return;
    EnemyDead = true;
    if (blood) Blood();
    self.iDied();
}

}  // namespace game
