/*
 * Entry works out the whole dive from the marked x: landing point, then start, then the collider.
 * Each tick moves the wolf toward the landing point until it is there and no cool-down runs. The
 * controller's attacking flag both delays the landing and, once set by it, keeps it from
 * repeating.
 */
#include "game/bosses/Boss_Wolf_JumpAttack.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bosses/BossWolfScript.h"

namespace game {

namespace {
// The landing's shake: duration, magnitude.
constexpr float kLandingShake[2] = {0.4f, 0.5f};
}  // namespace

void Boss_Wolf_JumpAttack::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) {
    BossWolfState::OnStateEnter(animator, info);
    BossWolfScript* wolf = bossScript.get();
    if (!wolf) return;
    // 1-2. The landing point, short of the mark on the wolf's side.
    posOldPlayer = {wolf->oldPosXPlayer, kLandingHeight};
    wolf->CheckDirection({posOldPlayer.x, posOldPlayer.y, 0.0f});
    // CheckDirection has to see the mark itself before dir is used for the offsets. With the mark
    // at x 10 and dir (1, 0), the landing is at x 5 and the start at 5 + 5 * 1 * -2.2 = -6, 16
    // units from the mark.
    posOldPlayer = posOldPlayer - wolf->dir * disPlayer;
    // 3. The start, 11 units farther back at the height it leapt to.
    if (ln::Rigidbody2D* body = rb.get()) {
        const ln::Vec2 at = body->position();
        body->SetPosition({posOldPlayer.x + disPlayer * wolf->dir.x * kRunUp, at.y});
    }
    // 4.
    if (ln::GameObject* c = wolf->colliderBossJump.get()) c->SetActive(true);
}

void Boss_Wolf_JumpAttack::OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo&) {
    BossWolfScript* wolf = bossScript.get();
    if (!wolf) return;
    if (IsValidDistance(BodyPosition(), posOldPlayer, kArrival) && !wolf->attacking) {
        animator.SetTrigger("Main");
        wolf->attacking = true;
        wolf->EnterAttack();
        wolf->FallVFX();
        BossWolfScript::ShakeCamera(kLandingShake[0], kLandingShake[1]);
        return;
    }
    MoveToward(posOldPlayer, speed);
}

void Boss_Wolf_JumpAttack::OnStateExit(ln::Animator& animator, const ln::AnimatorStateInfo&) {
    // Clears a trigger that may still be pending, so it cannot set off another dive later.
    animator.ResetTrigger("AttackJump");
    if (BossWolfScript* wolf = bossScript.get())
        if (ln::GameObject* c = wolf->colliderBossJump.get()) c->SetActive(false);
}

}  // namespace game
