// The wolf's dive from off screen onto the marked x: it comes down from 16 units back, on the side
// it faces away from, and lands 5 units short of the mark at height 2.5 with colliderBossJump on.
// On landing it fires "Main" (back to the hub), starts its cool-down, bursts and shakes; while a
// previous cool-down still runs it hovers at the landing point and lands as soon as it ends.
#pragma once

#include "game/bosses/BossWolfState.h"

namespace game {

class Boss_Wolf_JumpAttack : public BossWolfState {
public:
    static constexpr float kArrival = 0.05f;      // units
    static constexpr float kLandingHeight = 2.5f;
    static constexpr float kRunUp = -2.2f;        // the start, in units of disPlayer along dir from the landing

    float speed = 40.0f;      // units per second
    float disPlayer = 5.0f;   // how far short of the mark it lands
    ln::Vec2 posOldPlayer{};  // the landing point

    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateExit(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
};

}  // namespace game
