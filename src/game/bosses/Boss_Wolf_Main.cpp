/*
 * Splits each visit in two: entry decides and leaves the choice in state, and the first tick
 * passes it to the animator. That tick then sets state to None, so the later ones do nothing.
 * preState outlives the visit and steers the next choice.
 */
#include "game/bosses/Boss_Wolf_Main.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "game/bosses/BossWolfScript.h"

namespace game {

const char* Boss_Wolf_Main::Name(BossState s) {
    switch (s) {
        case BossState::Run: return "Run";
        case BossState::Jump: return "Jump";
        case BossState::Idle: return "Idle";
        case BossState::None: return "None";
        case BossState::PlayerDied: return "PlayerDied";
    }
    return "";
}

void Boss_Wolf_Main::OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) {
    BossWolfState::OnStateEnter(animator, info);
    // 1. The ninja is dead: a taunt, the two in turn while he stays dead.
    if (NinjaDying()) {
        ln::Log::Line("player died: ");
        state = BossState::PlayerDied;
        typePlayerDied = 0;
        // preState also remembers the last taunt: Jump gives taunt 1 and leaves Idle, anything
        // else gives taunt 0 and leaves Jump. Starting from Idle, the visits play 0, 1, 0, 1.
        if (preState == BossState::Jump) {
            preState = BossState::Idle;
            typePlayerDied = 1;
        } else {
            preState = BossState::Jump;
        }
        return;
    }
    // 2. After any other action the slam; after a slam, any of the three.
    BossState next = BossState::Idle;
    // preState starts as Idle, so the very first visit draws as well. Without a controller the
    // pick is slot 0, the slam.
    if (preState == BossState::Idle) {
        static constexpr BossState kPick[] = {BossState::Idle, BossState::Run, BossState::Jump};
        BossWolfScript* wolf = bossScript.get();
        next = kPick[wolf ? wolf->RandomRange(0, 2) : 0];
    }
    state = preState = next;
    ln::Log::Line(std::string("BossState: ") + Name(next));
    if (BossWolfScript* wolf = bossScript.get()) wolf->CheckDirection();
}

void Boss_Wolf_Main::OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo&) {
    switch (state) {
        case BossState::Run: animator.SetTrigger("Run"); break;
        case BossState::Jump: animator.SetTrigger("Jump"); break;
        case BossState::Idle: animator.SetTrigger("Attack"); break;
        case BossState::PlayerDied: animator.SetInteger("TypePlayerDied", typePlayerDied); break;
        case BossState::None: return;
    }
    state = BossState::None;
}

// The taunts are 0 and 1, so -1 selects neither and the old value does not carry over into the
// next visit.
void Boss_Wolf_Main::OnStateExit(ln::Animator& animator, const ln::AnimatorStateInfo&) { animator.SetInteger("TypePlayerDied", -1); }

}  // namespace game
