/*
 * Steers at the ninja's own position, with no height added, before it tests for a strike. The
 * style goes to the animator in the same tick as the trigger, so both are set together.
 */
#include "game/bosses/Boss_Run.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "game/bosses/BossScript.h"

namespace game {

void Boss_Run::OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo&) {
    BossScript* b = bossScript.get();
    if (!b) return;
    MoveFacingNinja(PlayerPosition(), b->speedFollow);
    if (b->CanAttack() && !b->IsAttacking()) {
        ln::Log::Line("attack style : " + std::to_string(b->AttackStyle));
        animator.SetTrigger("Attack");
        animator.SetInteger("AttackStyle", b->AttackStyle);
        b->SetAttacking(true);
    }
}

}  // namespace game
