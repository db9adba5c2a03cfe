// The vampire's change into the giant bat ("Transform"): the arena shakes as it begins, and as the
// state ends the bat takes the vampire's place (its heart gone with it) and laughs.
#pragma once

#include "game/bosses/BossState.h"

namespace game {

class Boss_Dracula_Transform : public BossState {
public:
    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateExit(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
};

}  // namespace game
