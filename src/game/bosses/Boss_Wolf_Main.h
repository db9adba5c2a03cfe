// The wolf's hub state: on entry it picks the next action, and on its first tick it fires that
// action's trigger. After a charge or a leap the wolf always slams; after a slam it picks slam,
// charge or leap with equal chance. While the ninja is dead it picks no attack and taunts him
// instead, alternating the two taunts (the int "TypePlayerDied", back to -1 when the hub is left).
// The instance keeps preState and typePlayerDied from one visit to the next.
#pragma once

#include "game/bosses/BossWolfState.h"

namespace game {

class Boss_Wolf_Main : public BossWolfState {
public:
    enum class BossState { Run = 0, Jump = 1, Idle = 2, None = 3, PlayerDied = 4 };

    BossState state = BossState::None;     // the action to fire on the first tick
    BossState preState = BossState::Idle;  // the last action picked
    int typePlayerDied = -1;               // the taunt to play while the ninja is dead
    bool isPlayerDied = false;             // kept with the state's record; no step reads it

    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateExit(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;

    static const char* Name(BossState s);
};

}  // namespace game
