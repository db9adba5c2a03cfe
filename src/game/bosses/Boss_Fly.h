// A follow state of the flying boss: it flies at a point 2 above the ninja at its own speedFollow,
// facing him, and strikes (trigger "Attack", clearing "Follow" and "FlyFast") once he is in reach
// and no cool-down runs.
#pragma once

#include "game/bosses/BossState.h"

namespace game {

class Boss_Fly : public BossState {
public:
    static constexpr float kAbove = 2.0f;

    float speedFollow = 8.0f;
    float speed = 4.0f;  // kept with the state's record; no step reads it

    void OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
};

}  // namespace game
