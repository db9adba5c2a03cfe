/*
 * Fixes the lunge's landing point once on entry, then flies there tick by tick, with the damage
 * collider on from entry to exit.
 */
#include "game/bosses/BossWolfAttackRun.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/bosses/BossWolfScript.h"

namespace game {

void BossWolfAttackRun::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) {
    BossWolfState::OnStateEnter(animator, info);
    BossWolfScript* wolf = bossScript.get();
    if (wolf)
        if (ln::GameObject* c = wolf->colliderBossJump.get()) c->SetActive(true);
    // The ninja's x is sampled here only, so he can dodge by moving on. With him at x = 10 and the
    // wolf facing right, the point is (8.8, 3).
    posOldPlayer = ln::Vec2{PlayerPosition().x, kLungeHeight} - Dir() * disPlayer;
}

void BossWolfAttackRun::OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo&) {
    // Nothing in the wolf clears "CanAttack" again.
    if (IsValidDistance(BodyPosition(), posOldPlayer, kArrival)) animator.SetBool("CanAttack", true);
    MoveAndFace(posOldPlayer, static_cast<float>(speed));
}

void BossWolfAttackRun::OnStateExit(ln::Animator&, const ln::AnimatorStateInfo&) {
    if (BossWolfScript* wolf = bossScript.get())
        if (ln::GameObject* c = wolf->colliderBossJump.get()) c->SetActive(false);
}

}  // namespace game
