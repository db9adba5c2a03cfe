// A follow state of the flying boss: it keeps the bool "Follow" set, which leads on to the flying
// follow (Boss_Fly) where the graph has it.
#pragma once

#include "game/bosses/BossState.h"

namespace game {

class Boss_Walk : public BossState {
public:
    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
};

}  // namespace game
