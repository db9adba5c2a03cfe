// The moment between the wolf's leap and its dive: off screen, it faces the ninja and marks his x
// again with the warning dust; the state's length is the ninja's warning.
#pragma once

#include "game/bosses/BossWolfState.h"

namespace game {

class BossWoftDelayJumpAttack : public BossWolfState {
public:
    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
};

}  // namespace game
