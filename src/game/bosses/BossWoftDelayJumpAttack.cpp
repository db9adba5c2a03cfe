/*
 * Turns the wolf to the ninja and overwrites the x marked for the dive with his position on entry
 * to this state.
 */
#include "game/bosses/BossWoftDelayJumpAttack.h"

#include "game/bosses/BossWolfScript.h"

namespace game {

void BossWoftDelayJumpAttack::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) {
    BossWolfState::OnStateEnter(animator, info);
    if (BossWolfScript* wolf = bossScript.get()) {
        wolf->CheckDirection();
        wolf->PlayJump_RockFx(PlayerPosition().x);
    }
}

}  // namespace game
