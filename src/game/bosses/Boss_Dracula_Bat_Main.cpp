/*
 * Chooses the bat's next attack on entry, flies it to the starting point and sets the attack off.
 * Pick fixes the attack and the point together, and the update only carries them out. The swoop
 * and the fireballs are handed to their own states by a trigger, while the dive runs here as a
 * routine that ends by firing "Main". The picks and the dive's repeats live in fields that must
 * survive from one visit to the next.
 */
#include "game/bosses/Boss_Dracula_Bat_Main.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/bosses/BossDracula.h"

namespace game {

namespace {
// The attack draw: 0..2 the swoop, 3..7 the dive, 8..9 the fireballs; at most 20 draws.
constexpr int kDrawTop = 9, kFirstDive = 3, kFirstShot = 8, kMaxDraws = 20;
// The dive's start: this far beside the ninja (toward the middle), this high.
constexpr int kDiveHighFrom = 4, kDiveHighTo = 6;
// How far the fireballs' start moves off its corner, either way.
constexpr float kCornerJitter = 0.5f;
constexpr float kThudShake[2] = {0.5f, 0.2f};

ln::Vec2 Corner(const ln::Ref<ln::Transform>& marker) {
    const ln::Transform* m = marker.get();
    if (!m) return {};
    const ln::Vec3 p = m->position();
    return {p.x, p.y};
}
}  // namespace

void Boss_Dracula_Bat_Main::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) {
    // Qualified because the nested enum BossState hides the base class's name here.
    game::BossState::OnStateEnter(animator, info);
    // A swoop's closing "Main", fired as it left, has nothing left to lead from here.
    animator.ResetTrigger("Main");
    BossDracula* d = bossDraculaScript.get();
    if (!d || d->IsBossDie()) return;
    // A repeat skips Pick, so targetPos keeps the first dive's start. With attackTime drawn as 2,
    // the next two entries repeat the dive and the one after them picks anew.
    if (previousState == BossState::Attack2Normal && attackTime > 0) {
        attackTime -= 1;
        isAttacking = false;
        curentState = BossState::Attack2Normal;
    } else {
        Pick();
        attackTime = d->RandomRange(1, 2);
    }
    d->FaceDirToPlayer();
}

void Boss_Dracula_Bat_Main::Pick() {
    BossDracula* d = bossDraculaScript.get();
    if (!d) return;
    BossState pick = BossState::Move;
    int draw = 0;
    // The cap bounds the loop: if all twenty draws give the last attack, it is used again.
    for (int draws = 0; draws < kMaxDraws; ++draws) {
        draw = d->RandomRange(0, kDrawTop);
        pick = draw < kFirstDive ? BossState::Attack1FlyFast : draw < kFirstShot ? BossState::Attack2Normal : BossState::Attack3shoot;
        if (pick != previousState) break;
    }
    const bool left = d->IsOnLeftSide();
    switch (pick) {
        case BossState::Attack1FlyFast: targetPos = Corner(left ? d->boder_BL : d->boder_BR); break;
        case BossState::Attack2Normal: {
            const int o = left ? d->RandomRange(-5, -4) : d->RandomRange(3, 5);
            // The x is relative to the ninja but the height is absolute: with him at x 2, a bat on
            // the left half starts between x -3 and -2.
            targetPos = {PlayerPosition().x + static_cast<float>(o), static_cast<float>(d->RandomRange(kDiveHighFrom, kDiveHighTo))};
            break;
        }
        case BossState::Attack3shoot:
            targetPos = Corner(left ? d->boder_TL : d->boder_TR);
            targetPos.x += d->RandomRange(-kCornerJitter, kCornerJitter);
            break;
        default: break;
    }
    previousState = pick;
    curentState = pick;
    isAttacking = false;
}

void Boss_Dracula_Bat_Main::OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo&) {
    BossDracula* d = bossDraculaScript.get();
    if (!d || d->IsBossDie()) return;
    switch (curentState) {
        case BossState::Attack1FlyFast:
        case BossState::Attack3shoot:
            isAttacking = true;
            MoveFacingNinja(targetPos, d->speedBat);
            // Fired on every tick at the point until the state is left, so the move must come to
            // rest within kArrival.
            if (IsValidDistance(BodyPosition(), targetPos, kArrival))
                animator.SetTrigger(curentState == BossState::Attack1FlyFast ? "Attack1" : "Attack3");
            break;
        case BossState::Attack2Normal:
            // Keeps later ticks from starting a second Dive or pulling the bat back to targetPos
            // while it leaps.
            if (isAttacking) break;
            if (!IsValidDistance(BodyPosition(), targetPos, kArrival)) {
                MoveToward(targetPos, d->speedBat);
                break;
            }
            isAttacking = true;
            animator.SetTrigger("Attack2");
            d->FaceDirToPlayer();
            d->StartRoutine(Dive(animator));
            break;
        default: break;
    }
}

ln::Routine Boss_Dracula_Bat_Main::Dive(ln::Animator& animator) {
    // Run on the controller: the animator (its child) lives as long as it does.
    BossDracula* d = bossDraculaScript.get();
    if (!d) co_return;
    // Read once, at the leap, so the bat lands where the ninja stood and he can run clear.
    const ln::Vec2 at = PlayerPosition();
    ln::Tweens::Jump(d->transform(), {at.x, kDiveHeight, 0.0f}, kDiveLeap, 1, kDiveSeconds).SetEase(ln::Ease::InSine);
    // The thud comes 0.8 s after the leap begins and "Main" 0.5 s later, 1.3 s in all.
    co_await ln::WaitForSeconds(kDiveSeconds + kThudAfter);
    d->BatHitGroundVFX();
    BossBase::ShakeCamera(kThudShake[0], kThudShake[1]);
    co_await ln::WaitForSeconds(kRestAfter);
    animator.SetTrigger("Main");
}

}  // namespace game
