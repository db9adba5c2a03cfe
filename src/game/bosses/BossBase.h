// The boss protocol: what the controllers of the four region bosses (the wolf BossWolfScript, the
// flying boss BossScript, and the vampire and the serpent) have in common. Each boss is a
// behaviour on its root object, which also carries the boss's physics body and its hit colliders
// (tagged "Boss": shurikens send them "Hit"); its art and its animation state machine sit on a
// child, and the states' behaviours (BossStateBehaviour) drive the fight.
//
// The protocol, once for every boss:
//   - hit points: hp (set by the designer), maxHp and hpOld copied from it at scene start, the HP
//     bar flyHpImage (a filled image) in its container bossHPUI, tweened by HPUpdate after every
//     change and filled from empty by HPIntro when the fight begins;
//   - damage: "Hit" (a shuriken) costs one point, "DashOver" (the dashing ninja, sent every tick
//     while he passes) five, at most once a second; both are ignored once EnemyDead is set;
//   - death: iDied, each boss's own sequence, built from the common steps below and ending the
//     level through MainEventsLog.Finish;
//   - facing: the root's x scale flipped against MyOriginalScale, dir (-1, 0) or (1, 0);
//   - the attack cool-down of the wolf and the flying boss (EnterAttack, AttackCoolDown);
//   - hurting the ninja by a sweep on the boss's layer mask (KillSweepBox, KillSweepCircle) or by
//     damage colliders the boss switches on (tagged "BossTrap" or "BossTrapSet": the ninja's own
//     trigger handling kills him).
//
// Each class registers the fields it has under their given names (DescribeBossProtocol gives the
// common ones; a boss whose names differ, as the serpent's, writes its own entries).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/Tween.h"

namespace ln {
class Animator;
class Image;
class Rigidbody2D;
class Transform;
}  // namespace ln

namespace game {

class EffectController;
class MainEventsLog;
class NinjaMovementScript;

class BossBase : public ln::Behaviour {
    LN_TYPE(BossBase, ln::Behaviour)

public:
    // Seconds of the bar's tween after a hit, and of its fill from empty when the fight begins.
    static constexpr float kHPTweenSeconds = 0.3f;
    static constexpr float kHPIntroSeconds = 1.0f;
    // A dash damages a boss at most once in this many seconds, for this many points.
    static constexpr float kDashWindow = 1.0f;
    static constexpr int kDashDamage = 5;

    // ---- hit points and the HP bar ----
    int hp = 0;                            // current hit points; the starting value is the designer's
    int maxHp = 0;                         // the bar's full value, copied from hp at scene start
    int hpOld = 0;                         // the value the bar was last tweened to
    bool EnemyDead = false;                // set once at death: all damage is ignored from then on
    float timeToBeDash = 0.0f;             // game time before which a dash does no harm
    ln::Ref<ln::Image> flyHpImage;         // the bar's fill
    ln::Ref<ln::GameObject> bossHPUI;      // the bar's container: shown by the intro, hidden at death

    // ---- the level's objects, found at scene start ----
    ln::Ref<ln::Transform> player;                // the ninja
    ln::Ref<NinjaMovementScript> PlayerScript;
    ln::Ref<MainEventsLog> mainEvent;
    ln::Ref<EffectController> effectController;

    // ---- facing, attacks, arena (designer data unless noted) ----
    ln::Vec3 MyOriginalScale{1, 1, 1};     // the root's scale at scene start
    ln::Vec2 dir{-1, 0};                   // facing, (-1, 0) or (1, 0)
    ln::LayerMask layer;                   // what the boss's own sweeps and rays see
    ln::Ref<ln::Animator> animatorController;  // the state machine, on a child
    bool attacking = false;                // an attack is under way or cooling down
    int AttackStyle = 0;                   // index into attackingTime and attackDistance
    std::vector<float> attackingTime;      // cool-down per style, seconds
    std::vector<float> attackDistance;     // reach per style, units
    float timeSkill3 = 0.0f;               // style 3 is barred until this game time
    ln::Ref<ln::Transform> boder_TL, boder_TR, boder_BR, boder_BL;  // the arena's corners

    // ---- damage entry points (messages "Hit" and "DashOver") ----
    // A shuriken: one point; below 2 the boss dies. The point is not used.
    void Hit(ln::Vec2 p);
    // The dashing ninja: five points, at most once a second, with blood. A dash that takes the
    // last points kills (the bar never shows empty on a living boss).
    void DashOver();

    // ---- the HP bar ----
    // Tweens the bar from hpOld to hp (0.3 s), then hpOld = hp. The tween replaces one still
    // running (the intro's fill included), so the bar always ends on the current value.
    void HPUpdate();
    // The tween's step (message "HPValueUpdateImage"): the fill is t / maxHp, clamped to 0..1.
    void HPValueUpdateImage(float t);
    // Shows the bar and fills it from empty to hp in 1 s. Bosses that shake the camera as the
    // fight begins add IntroShake.
    virtual void HPIntro();

    // The death sequence, each boss's own (not guarded here: the entry points call it behind
    // EnemyDead).
    virtual void iDied() = 0;
    // Loads the end-story scene "cotend".
    void loadEnd();

    // ---- the attack cool-down ----
    // Starts AttackCoolDown(attackingTime[AttackStyle]).
    void EnterAttack();
    // Waits t seconds, then: attacking = false, the body stands still, and the next style follows
    // from the one in force: 1 or 2 -> 0; 3 -> 0 with style 3 barred for 10 s; 0 -> 0 once the bar
    // is over, else a random style 0 .. attackDistance.size() - 2.
    ln::Routine AttackCoolDown(float t);
    void SetAttacking(bool b);
    bool IsAttacking() const { return attacking; }

    // The boss's physics body (on its root).
    ln::Rigidbody2D* body() const;

    // ---- the boss's own choices ----
    // Every random choice of the boss and its states comes from its own generator, seeded from the
    // game's at scene start: what effects draw (particles, shivers) never changes what the boss
    // does next, and a seed still gives the same fight.
    int RandomRange(int a, int b);         // a whole number from a to b, both included
    float RandomRange(float a, float b);   // from a to b, both included
    float RandomValue();                   // from 0 to 1

    // CameraShake.ShakeCamera on the level's camera, seconds and units (nothing without one).
    static void ShakeCamera(float duration, float magnitude, float delay = 0.0f);

protected:
    ~BossBase() override = 0;

    // ---- scene start ----
    // Records the root's scale and finds the ninja ("Player"), the level run ("MainEventLog") and
    // the effect service ("Effect"); maxHp = hpOld = hp, timeToBeDash = 0.
    void StartProtocol();

    // ---- the common steps of the death ----
    void FireDie();      // the trigger "Die" on the state machine
    void FinishLevel();  // MainEventsLog.Finish(0): the level is won
    void HideHPUI();

    // ---- facing ----
    // Whether the art faces right at positive x scale (the wolf) or left (the flying boss).
    virtual bool ArtFacesRight() const = 0;
    // Faces the point's side: a flip only when it lies on the other side; y scale kept, z 1.
    void FaceToward(float x);
    // Whether the art looks right now (by the sign of the root's x scale).
    bool FacingRight() const;

    // ---- hurting the ninja ----
    // Every collider tagged "Player" in the box (or circle) on the boss's layer mask: the ninja is
    // impaled (NinjaBiXien) and blood is thrown where he was struck.
    void KillSweepBox(ln::Vec2 centre, ln::Vec2 size);
    void KillSweepCircle(ln::Vec2 centre, float radius);

    // ---- services ----
    // Blood at the boss, through the effect service found by its tag at that moment.
    void BloodAtBoss();
    // The fight's opening shake of the flying boss and the vampire: 1 s of real time, then 0.5 s
    // at 0.15.
    ln::Routine IntroShake();
    void SetTrigger(const char* name);
    void SetBool(const char* name, bool value);
    void SetInteger(const char* name, int value);
    ln::Vec3 position() const;

private:
    void StrikeNinja(ln::Collider2D& c);

    ln::Tween hpTween_;
    ln::Pcg32 random_;
    std::vector<ln::Collider2D*> sweep_;  // reused by the sweeps
};

}  // namespace game
