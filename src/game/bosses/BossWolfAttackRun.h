// The wolf's lunge at the end of a charge: it springs at a point 1.2 units short of the ninja
// with colliderBossJump on, and sets "CanAttack" once it gets there (the state machine's way back
// to the hub waits for it). The lunge clip's AttackRun event shakes the ground.
#pragma once

#include "game/bosses/BossWolfState.h"

namespace game {

class BossWolfAttackRun : public BossWolfState {
public:
    static constexpr float kArrival = 0.02f;    // units
    static constexpr float kLungeHeight = 3.0f;

    int speed = 20;             // units per second
    float disPlayer = 1.2f;     // how far short of the ninja the lunge lands
    ln::Vec2 posOldPlayer{};    // where it lands

    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateExit(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
};

}  // namespace game
