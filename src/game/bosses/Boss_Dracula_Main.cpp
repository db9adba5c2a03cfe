/*
 * Drives the vampire between attacks as a small state machine inside one animator state. Entry
 * picks dashes or a teleport and the first flight point, and updates act on curentState. The last
 * dash switches it to an attack, whose trigger goes out from the next tick on, while a teleport
 * ends by firing "Main". The last attack and the dash pause carry over between visits.
 */
#include "game/bosses/Boss_Dracula_Main.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BehaviourFields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bosses/BossDracula.h"

namespace game {

namespace {
// The flight points: from the left half x 7 or 8, from the right -13 .. -11; y 3 .. 9.
constexpr int kRightFrom = 7, kRightTo = 8, kLeftFrom = -13, kLeftTo = -11, kLow = 3, kHigh = 9;
// The pause between dashes, seconds.
constexpr float kPauseFrom = 0.2f, kPauseTo = 0.6f;
// The attack draw: 0..4 the fire spikes, 5..9 a bat; at most 20 draws.
constexpr int kDrawTop = 9, kFirstBat = 5, kMaxDraws = 20;
}  // namespace

bool Boss_Dracula_Main::SetFields(const nlohmann::json& fields, std::string& err) {
    return ln::BehaviourFields(fields, err)
        .Read("dashDelayTime", dashDelayTime)
        .Read("teleportDelayTime", teleportDelayTime)
        .Done();
}

// The side is where the vampire is now, so successive dashes cross the arena back and forth.
ln::Vec2 Boss_Dracula_Main::FlightPoint(BossBase& boss, bool onLeft) {
    const int x = onLeft ? boss.RandomRange(kRightFrom, kRightTo) : boss.RandomRange(kLeftFrom, kLeftTo);
    return {static_cast<float>(x), static_cast<float>(boss.RandomRange(kLow, kHigh))};
}

void Boss_Dracula_Main::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) {
    // The nested enum hides the base class's name, hence the qualifier.
    game::BossState::OnStateEnter(animator, info);
    // An attack's closing "Main", fired as it left, has nothing left to lead from here.
    animator.ResetTrigger("Main");
    BossDracula* d = bossDraculaScript.get();
    if (!d || d->IsBossDie()) return;
    if (d->RandomValue() > 0.5f) {
        curentState = BossState::Dash;
        // dashDelayTime isn't reset here: the pause drawn after the previous run's last dash is
        // waited out before this run's first.
        dashTime = d->RandomRange(1, 2);
    } else {
        curentState = BossState::Teleport;
        timeCount = teleportDelayTime;
    }
    targetPos = FlightPoint(*d, d->IsOnLeftSide());
}

void Boss_Dracula_Main::OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo&) {
    BossDracula* d = bossDraculaScript.get();
    if (!d || d->IsBossDie()) return;
    const float dt = ln::Time::deltaTime();
    switch (curentState) {
        case BossState::Dash:
            if (dashDelayTime > 0.0f) {
                dashDelayTime -= dt;
                return;
            }
            d->PlayDashEffect();
            MoveFacingNinja(targetPos, d->speedDracula);
            if (!IsValidDistance(BodyPosition(), targetPos, kArrival)) return;
            dashTime -= 1;
            dashDelayTime = d->RandomRange(kPauseFrom, kPauseTo);
            // With dashTime 2, the first arrival leaves 1 and draws a new point; the second leaves
            // 0 and picks the attack.
            if (dashTime <= 0)
                PickAttack();
            else
                targetPos = FlightPoint(*d, d->IsOnLeftSide());
            break;
        case BossState::Teleport:
            if (timeCount > 0.0f) {
                // Repeated each tick, so the vampire stays hidden until the time is up.
                Place(kOffScreen);
                timeCount -= dt;
                return;
            }
            // This point was drawn on entry, before the vampire was moved off screen.
            Place({targetPos.x, targetPos.y, 0.0f});
            d->TeleportVFX();
            animator.SetTrigger("Main");
            break;
        case BossState::Attack1: animator.SetTrigger("Attack1"); break;
        case BossState::Attack2: animator.SetTrigger("Attack2"); break;
        case BossState::Tranform:
        case BossState::SummonSkill: break;
    }
}

void Boss_Dracula_Main::PickAttack() {
    BossDracula* d = bossDraculaScript.get();
    if (!d) return;
    BossState pick = BossState::Attack1;
    // previousState starts as Dash, which no draw gives, so the first pick stands at once. Later
    // the two attacks alternate, unless all twenty draws repeat the last one.
    for (int draws = 0; draws < kMaxDraws; ++draws) {
        stateRandom = d->RandomRange(0, kDrawTop);
        pick = stateRandom < kFirstBat ? BossState::Attack1 : BossState::Attack2;
        if (pick != previousState) break;
    }
    previousState = pick;
    curentState = pick;
    isAttacking = false;
}

// Moves the transform and the body together, so neither is left at the old place.
void Boss_Dracula_Main::Place(ln::Vec3 p) {
    if (BossDracula* d = bossDraculaScript.get()) d->transform().SetPosition(p);
    if (ln::Rigidbody2D* body = rb.get()) body->SetPosition({p.x, p.y});
}

}  // namespace game
