#include "game/bosses/BossState.h"

#include "game/bosses/BossScript.h"

namespace game {

void BossState::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& state) {
    BossStateBehaviour::OnStateEnter(animator, state);
    bossScript = dynamic_cast<BossScript*>(boss());
}

void BossState::MoveFacingNinja(ln::Vec2 target, float speed) {
    MoveToward(target, speed);
    if (BossScript* b = bossScript.get()) b->CheckDirection();
}

bool BossState::CoolingDown() const {
    const BossScript* b = bossScript.get();
    return b && b->IsAttacking();
}

}  // namespace game
