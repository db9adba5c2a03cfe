// The wolf's leap off screen: 6 units toward the side of the arena with more room and up to
// height 18. It does not move until the take-off event (BossWolfEventAnim.Jump) sets canJump;
// at the top it fires "AttackJump" (on to the dive delay), and on leaving it marks the ninja's x.
#pragma once

#include "game/bosses/BossWolfState.h"

namespace game {

class Boss_Wolf_Jump : public BossWolfState {
public:
    static constexpr float kArrival = 0.05f;  // units
    static constexpr float kTopHeight = 18.0f;

    float speed = 40.0f;    // units per second
    float xJump = 6.0f;     // how far it drifts sideways
    ln::Vec2 posOldPlayer{};  // the top of the leap

    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateExit(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
};

}  // namespace game
