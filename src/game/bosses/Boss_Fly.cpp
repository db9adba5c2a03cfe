/*
 * Moves first and then tests for a strike in the same tick; SetAttacking(true) comes with the
 * trigger, so that the IsAttacking test holds back another one on the following ticks.
 */
#include "game/bosses/Boss_Fly.h"

#include "engine/anim/Animator.h"
#include "game/bosses/BossScript.h"

namespace game {

void Boss_Fly::OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo&) {
    BossScript* b = bossScript.get();
    if (!b) return;
    const ln::Vec2 p = PlayerPosition();
    MoveFacingNinja({p.x, p.y + kAbove}, speedFollow);
    if (b->CanAttack() && !b->IsAttacking()) {
        animator.SetTrigger("Attack");
        animator.SetBool("Follow", false);
        animator.SetBool("FlyFast", false);
        b->SetAttacking(true);
    }
}

}  // namespace game
