/*
 * Binds each state to whichever of the two bosses runs it, so that shared movement code can serve
 * both. The base finds the controller, and the casts here sort it by type.
 */
#include "game/bosses/BossState.h"

#include "game/bosses/BossDracula.h"
#include "game/bosses/BossScript.h"

namespace game {

void BossState::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& state) {
    BossStateBehaviour::OnStateEnter(animator, state);
    // A failed cast gives null, which also clears a reference left from an earlier entry.
    bossScript = dynamic_cast<BossScript*>(boss());
    bossDraculaScript = dynamic_cast<BossDracula*>(boss());
}

void BossState::MoveFacingNinja(ln::Vec2 target, float speed) {
    MoveToward(target, speed);
    if (BossScript* b = bossScript.get()) b->CheckDirection();
    if (BossDracula* d = bossDraculaScript.get()) d->FaceDirToPlayer();
}

bool BossState::CoolingDown() const {
    const BossScript* b = bossScript.get();
    return b && b->IsAttacking();
}

}  // namespace game
