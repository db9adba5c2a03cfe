/*
 * Runs the boss's choice of action as a small state machine inside one animator state. Entry
 * chooses between clawing and flying out; a finished flight out calls PickSkill, which changes
 * curentState and the goal, and the following ticks carry that skill out. Reach does the flying
 * for all but the claw, which follows the ninja instead. previousState and attackTime last from
 * one visit to the next, and entry relies on both.
 */
#include "game/bosses/Boss_Main.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/bosses/BossScript.h"

namespace game {

namespace {
// How often the hub flies out rather than over the arena, and how often a spent claw strikes once more.
constexpr float kFlyOutChance = 0.4f;
constexpr float kExtraClawFrom = 0.4f;
// The arena's flight points: fly-outs above (x -20..17 at 15) or at the sides (x -20 or 17, y 3..8);
// fly points over it (x -10..9 at 10).
constexpr int kFlyOutLeft = -20, kFlyOutRight = 17, kFlyOutTop = 15, kFlyOutLow = 3, kFlyOutHigh = 8;
constexpr int kFlyLeft = -10, kFlyRight = 9, kFlyHeight = 10;
// The skill draw: 0..9 into claw, crash, rocks, fireballs and hands; at most 20 draws.
constexpr int kDrawTop = 9;
constexpr int kMaxDraws = 20;
// How far the crash's start moves off its corner, either way.
constexpr float kCornerJitter = 0.5f;

// A marker that is not there gives a default point, so the flight still has a goal.
ln::Vec2 Corner(const ln::Ref<ln::Transform>& marker) {
    const ln::Transform* m = marker.get();
    if (!m) return {};
    const ln::Vec3 p = m->position();
    return {p.x, p.y};
}
}  // namespace

ln::Vec2 Boss_Main::FlyOutPoint(BossBase& boss) {
    if (boss.RandomValue() < 0.5f)
        return {static_cast<float>(boss.RandomRange(kFlyOutLeft, kFlyOutRight)), static_cast<float>(kFlyOutTop)};
    const float x = static_cast<float>(boss.RandomValue() < 0.5f ? kFlyOutLeft : kFlyOutRight);
    return {x, static_cast<float>(boss.RandomRange(kFlyOutLow, kFlyOutHigh))};
}

ln::Vec2 Boss_Main::FlyPoint(BossBase& boss) {
    return {static_cast<float>(boss.RandomRange(kFlyLeft, kFlyRight)), static_cast<float>(kFlyHeight)};
}

void Boss_Main::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) {
    // The nested enumeration hides the base's name here.
    game::BossState::OnStateEnter(animator, info);
    BossScript* b = bossScript.get();
    if (!b) return;
    targetPos = b->RandomValue() < kFlyOutChance ? FlyOutPoint(*b) : FlyPoint(*b);
    // Owed strikes come first. At 0 one extra claw is possible, unless the last pick was itself
    // the claw; that strike takes attackTime to -1, which fails the >= 0 test on the next entry,
    // so the boss flies out.
    if (attackTime > 0) {
        curentState = BossState::Attack;
        isAttacking = false;
    } else if (previousState != BossState::Attack && b->RandomValue() >= kExtraClawFrom && attackTime >= 0) {
        curentState = BossState::Attack;
        isAttacking = false;
    } else {
        curentState = BossState::FlyOut;
    }
}

void Boss_Main::OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo&) {
    switch (curentState) {
        case BossState::FlyOut:
            if (Reach(targetPos)) PickSkill();
            break;
        case BossState::Attack: Claw(animator); break;
        case BossState::FlyFastSkill:
            if (Reach(targetPos)) animator.SetBool("FlyFast", true);
            break;
        case BossState::ShootSkill:
        case BossState::ShootFireBallSkill:
            if (Reach(targetPos)) {
                animator.SetInteger("ShootType", curentState == BossState::ShootSkill ? 0 : 1);
                animator.SetBool("Shoot", true);
            }
            break;
        case BossState::SummonSkill:
            if (Reach(targetPos)) animator.SetBool("Summon", true);
            break;
    }
}

// Tests before it moves, so the arriving tick stays put and the caller can act on true. Without a
// controller there is no speed to fly at, and it just returns false.
bool Boss_Main::Reach(ln::Vec2 goal) {
    if (IsValidDistance(BodyPosition(), goal, kArrival)) return true;
    if (BossScript* b = bossScript.get()) MoveFacingNinja(goal, b->speedFollow);
    return false;
}

// isAttacking latches: once CanAttack has held, the boss stops following and waits for the
// cool-down, even if the ninja gets away meanwhile. OnStateEnter and PickSkill clear it for the
// next claw.
void Boss_Main::Claw(ln::Animator& animator) {
    BossScript* b = bossScript.get();
    if (!b) return;
    if (b->CanAttack()) {
        isAttacking = true;
    } else if (!isAttacking) {
        const ln::Vec2 p = PlayerPosition();
        MoveFacingNinja({p.x, p.y + kAbove}, b->speedFollow);
        return;
    }
    if (!b->IsAttacking()) {
        animator.SetTrigger("Attack");
        // A strike is paid for when its trigger fires, whether or not it hits.
        attackTime -= 1;
        b->SetAttacking(true);
    }
}

void Boss_Main::PickSkill() {
    BossScript* b = bossScript.get();
    if (!b) return;
    // The slots are the weights: three for the claw, three for the crash, one each for rocks and
    // fireballs, two for the hands. The draw is used directly as the index, so the table must keep
    // kDrawTop + 1 entries.
    static constexpr BossState kByDraw[kDrawTop + 1] = {
        BossState::Attack,       BossState::Attack,       BossState::Attack,    BossState::FlyFastSkill,
        BossState::FlyFastSkill, BossState::FlyFastSkill, BossState::ShootSkill, BossState::ShootFireBallSkill,
        BossState::SummonSkill,  BossState::SummonSkill};
    BossState pick = BossState::FlyOut;
    // Draws again while the pick equals the last one. The cap ends the loop even if all the draws
    // repeat it, and the last draw then stands.
    for (int draws = 0; draws < kMaxDraws; ++draws) {
        stateRandom = b->RandomRange(0, kDrawTop);
        pick = kByDraw[stateRandom];
        if (pick != previousState) break;
    }
    previousState = pick;
    curentState = pick;
    const bool left = b->IsOnLeftSide();
    // Only the goal is set here; OnStateUpdate sets the animator's parameter once the boss is
    // there. The claw needs no goal but a fresh count of strikes. The crash starts from the top
    // corner on the boss's side, rocks and hands from the bottom one.
    switch (pick) {
        case BossState::Attack:
            isAttacking = false;
            attackTime = b->RandomRange(1, 2);
            break;
        case BossState::FlyFastSkill:
            targetPos = Corner(left ? b->boder_TL : b->boder_TR);
            targetPos.x += b->RandomRange(-kCornerJitter, kCornerJitter);
            break;
        case BossState::ShootFireBallSkill: targetPos = FlyPoint(*b); break;
        case BossState::ShootSkill:
        case BossState::SummonSkill: targetPos = Corner(left ? b->boder_BL : b->boder_BR); break;
        case BossState::FlyOut: break;
    }
}

}  // namespace game
