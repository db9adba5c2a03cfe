/*
 * Logs its entry, then sets "Follow" again on every tick; it moves nothing itself and leaves the
 * change of state to the animator.
 */
#include "game/bosses/Boss_Walk.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"

namespace game {

void Boss_Walk::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) {
    BossState::OnStateEnter(animator, info);
    ln::Log::Line("OnStateEnter Boss_Walk");
}

void Boss_Walk::OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo&) { animator.SetBool("Follow", true); }

}  // namespace game
