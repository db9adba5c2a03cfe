// A follow state of the flying boss: it goes straight at the ninja at the controller's speedFollow,
// facing him, and strikes (trigger "Attack", with the int "AttackStyle" set to the controller's
// style) once he is in reach and no cool-down runs.
#pragma once

#include "game/bosses/BossState.h"

namespace game {

class Boss_Run : public BossState {
public:
    void OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
};

}  // namespace game
