/*
 * Runs a soldier's patrol, sighting and chase, one step per physics tick. FixedUpdate passes the
 * activation window and the dead test, then MarkerTick chooses between patrolling with DiTuan,
 * looking with LookForPlayer and the subclass's AttackStep. canSeePlayer carries that choice from
 * tick to tick, and the animator's "Follow" flag changes along with it. The patrol and the attack
 * steps share target, so DiTuan has to cope with one that a chase left on the ninja.
 */
#include "game/enemies/MarkerSoldier.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/core/AnimatorParams.h"
#include "game/core/MainEventsLog.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(MarkerSoldier)

void MarkerSoldier::Describe(ln::TypeBuilder<MarkerSoldier>&) {}

// The header declares it pure, which keeps the class abstract, but derived destructors still call
// it, so it needs this body to link.
MarkerSoldier::~MarkerSoldier() = default;

void MarkerSoldier::Start() {
    FindLevelObjects(true);
    target = boderInL;
    RecordSpriteScale();
}

void MarkerSoldier::FixedUpdate() {
    if (!ActivationWindow()) return;
    // Comes before the dead test, so a corpse inside the window is stopped too.
    ZeroVelocity();
    if (EnemyDead) return;
    MarkerTick();
}

void MarkerSoldier::DiTuan() {
    ln::Transform* goal = target.get();
    ln::Transform* inL = boderInL.get();
    ln::Transform* inR = boderInR.get();
    if (!goal || !inL || !inR) return;
    const ln::Vec3 own = position();
    // Only x comes from the goal; the soldier keeps its own height, so a marker may sit at any y.
    MoveToward({goal->position().x, own.y, own.z}, speed);

    // Read again after the move, so an arrival is noticed in the same tick. The tests below
    // include equality: standing exactly on the marker counts.
    const float x = position().x;
    if (goal == inL) {
        if (x <= inL->position().x) target = inR;
    } else if (goal == inR) {
        if (x >= inR->position().x) target = inL;
    } else if (x <= inL->position().x) {
        target = inR;  // left on the ninja by a chase, and already left of the patrol
    } else if (x < inR->position().x && FacingRight()) {
        // With inner markers at 0 and 10, a soldier left at 4 by a chase goes on to 10 if it faces
        // right and to 0 if it faces left. Left at 12, it heads for 0 whichever way it faces.
        target = inR;
    } else {
        target = inL;
    }
    FaceToward(target->position().x);
}

bool MarkerSoldier::PlayerInZone() const {
    const ln::Transform* outL = boderOutL.get();
    const ln::Transform* outR = boderOutR.get();
    const ln::Transform* ninja = player.get();
    // Without both outer markers and a ninja the zone counts as empty, so MarkerTick never reaches
    // AttackStep.
    if (!outL || !outR || !ninja) return false;
    const ln::Vec3 p = ninja->position();
    return p.x > outL->position().x && p.x < outR->position().x && p.y < kZoneTop;
}

void MarkerSoldier::LookForPlayer() {
    if (!IsPlayer(Ray(watchDistance))) return;
    canSeePlayer = true;
    SetAnimBool(anim::Follow, true);
}

bool MarkerSoldier::LineOfSight() const {
    const ln::Transform* from = startPoint.get();
    const ln::Transform* ninja = player.get();
    if (!ninja) return false;
    const ln::Vec3 a = from ? from->position() : position();
    const ln::Vec3 b = ninja->position();
    // The line has to end on the ninja himself, so layer must include him as well as whatever may
    // block the view.
    return IsPlayer(ln::Physics2D::Linecast({a.x, a.y}, {b.x, b.y}, layer));
}

void MarkerSoldier::LoseSight() {
    if (!canSeePlayer) return;
    SetAnimBool(anim::Follow, false);
    canSeePlayer = false;
}

void MarkerSoldier::MarkerTick() {
    const NinjaMovementScript* ninja = PlayerScript.get();
    if (ninja && ninja->isTransing) {
        LoseSight();
        DiTuan();
        return;
    }
    // Placed after the disguise branch, so a disguised ninja sets the soldier walking again even
    // during a cool-down.
    if (attacking) return;
    if (PlayerInZone()) {
        if (canSeePlayer) {
            AttackStep();
            // Tested after the step, so a sighting gives at least one attack step even if the view
            // is already broken.
            if (!LineOfSight()) {
                canSeePlayer = false;
                SetAnimBool(anim::Follow, false);
            }
            return;
        }
        // A sighting made here takes effect on the next tick; this one still ends with a patrol
        // step.
        LookForPlayer();
        DiTuan();
        return;
    }
    LoseSight();
    DiTuan();
}

void MarkerSoldier::ChaseAndSwing(float reach) {
    const ln::Transform* ninja = player.get();
    if (!ninja) return;
    const ln::Vec3 own = position();
    MoveToward({ninja->position().x, own.y, own.z}, speedFollow);
    FaceToward(ninja->position().x);
    // With attackDistance 2 the default ray is 1.5 long. The strike frames use the full 2, so a
    // ninja who backs off a little after the swing starts is still met. A reach of 0 is used as
    // given; only a negative one selects the default.
    if (IsPlayer(Ray(reach >= 0.0f ? reach : attackDistance - kSwingReach))) StartAttack();
}

void MarkerSoldier::ChaseNinja() {
    target = player;
    ChaseAndSwing();
}

void MarkerSoldier::ChaseNinjaWithCue() {
    target = player;
    if (speak) {
        if (MainEventsLog* run = mainEvent.get()) run->EnemyXienKG();
        speak = false;
    }
    ChaseAndSwing();
}

void MarkerSoldier::SpearStrike() {
    const ln::RaycastHit2D hit = Ray(attackDistance);
    // The cue plays whether or not the ray met anything.
    if (MainEventsLog* run = mainEvent.get()) run->EnemyChem();
    Strike(hit);
}

void MarkerSoldier::ChargeThrough() {
    ln::Transform* goal = target.get();
    ln::Transform* outL = boderOutL.get();
    ln::Transform* outR = boderOutR.get();
    if (!outL || !outR) return;
    if (goal) {
        const ln::Vec3 own = position();
        MoveToward({goal->position().x, own.y, own.z}, speedFollow);
    }
    const float x = position().x;
    if (goal == outL) {
        if (x <= outL->position().x) target = outR;
    } else if (goal == outR) {
        if (x >= outR->position().x) target = outL;
    } else if (x <= outL->position().x) {
        target = outR;
    } else if (x >= outR->position().x) {
        target = outL;
    } else {
        // A charge may begin with target on something other than an outer marker. Between the
        // outer markers it then keeps the way it faces; at or beyond one it turns back to the
        // other.
        target = FacingRight() ? outR : outL;
    }
    FaceToward(target->position().x);
    ContactStrike(Ray(attackDistance));
}

void MarkerSoldier::ReversePatrol() {
    // The extra tests keep an empty target from matching an empty marker.
    if (target.get() == boderInL.get() && boderInL) target = boderInR;
    else if (target.get() == boderInR.get() && boderInR) target = boderInL;
}

void MarkerSoldier::TurnToNinjaSide(bool outer) {
    const ln::Transform* ninja = player.get();
    if (!ninja) return;
    // A ninja at exactly the same x counts as being on the right.
    const bool left = ninja->position().x < position().x;
    if (outer) target = left ? boderOutL : boderOutR;
    else target = left ? boderInL : boderInR;
}

}  // namespace game
