/*
 * Drives the charge as a small sequence kept in targetIndex: first end, perhaps the other end, the
 * approach to the ninja, then done. Entry works out both ends and switches on the collider and
 * lightning, each update either moves or advances the sequence, and exit switches everything off
 * again.
 */
#include "game/bosses/BossWolfRun.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "game/bosses/BossWolfScript.h"

namespace game {

void BossWolfRun::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) {
    BossWolfState::OnStateEnter(animator, info);
    BossWolfScript* wolf = bossScript.get();
    if (!wolf) return;
    wolf->CheckDirection();
    const float y = BodyPosition().y;
    const ln::Transform* left = wolf->boder_BL.get();
    const ln::Transform* right = wolf->boder_BR.get();
    // A missing border marker is replaced by the wolf's own x, so that leg counts as reached at
    // once.
    const float lx = left ? left->position().x : BodyPosition().x;
    const float rx = right ? right->position().x : BodyPosition().x;
    const bool facingLeft = wolf->dir.x < 0.0f;
    // Both ends keep the y the wolf had on entry, so these runs stay level. With borders at -12
    // and 12 and the wolf facing left, it runs to -12 first and 12 second.
    targetPos = {facingLeft ? lx : rx, y};
    targetPos1 = {facingLeft ? rx : lx, y};
    // The index still holds 3 from the last charge if this object is used again, so it must go
    // back to 0.
    targetIndex = 0;
    if (ln::GameObject* c = wolf->colliderBossRun.get()) c->SetActive(true);
    if (ln::ParticleSystem* fx = wolf->run_lightningFX.get()) fx->Play();
}

void BossWolfRun::OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo&) {
    const ln::Vec2 at = BodyPosition();
    switch (targetIndex) {
        case 0:
            if (IsValidDistance(at, targetPos, kArrival)) {
                // The other end is the default; only a living ninja and a toss of 1 replace it
                // with the direct approach. The tick that changes the target makes no move.
                targetIndex = 1;
                if (!NinjaDying()) {
                    const int coin = bossScript->RandomRange(0, 1);
                    ln::Log::Line("random targetIndex Run: " + std::to_string(coin));
                    if (coin == 1) {
                        targetIndex = 2;
                        AimAtNinja();
                    }
                }
            } else {
                MoveAndFace(targetPos, static_cast<float>(speed));
            }
            break;
        case 1:
            if (IsValidDistance(at, targetPos1, kArrival)) {
                targetIndex = 2;
                AimAtNinja();
            } else {
                MoveAndFace(targetPos1, static_cast<float>(speed));
            }
            break;
        case 2:
            if (IsValidDistance(at, posOldPlayer, kArrival)) {
                animator.SetBool("AttackRun", true);
                // Step 3 matches no case above, so the wolf holds still and the flag is set just
                // once.
                targetIndex = 3;
            } else {
                MoveAndFace(posOldPlayer, static_cast<float>(speed));
            }
            break;
        default: break;  // the state machine leaves for the lunge
    }
}

void BossWolfRun::OnStateExit(ln::Animator& animator, const ln::AnimatorStateInfo&) {
    // Cleared before the controller check, so that the next charge cannot leave for the lunge as
    // soon as it begins.
    animator.SetBool("AttackRun", false);
    BossWolfScript* wolf = bossScript.get();
    if (!wolf) return;
    if (ln::GameObject* c = wolf->colliderBossRun.get()) c->SetActive(false);
    if (ln::ParticleSystem* fx = wolf->run_lightningFX.get()) fx->Stop();
}

// Eight units short of the ninja, on the wolf's side of him.
void BossWolfRun::AimAtNinja() {
    posOldPlayer = {PlayerPosition().x, kAimHeight};
    // The wolf has just run to an end and may still face outward, so it must turn before Dir() is
    // used. From x = -12 with the ninja at 5, facing right gives 5 - 8 = -3; facing left would
    // give 13, beyond him.
    if (BossWolfScript* wolf = bossScript.get()) wolf->CheckDirection();
    posOldPlayer = posOldPlayer - Dir() * disPlayer;
}

}  // namespace game
