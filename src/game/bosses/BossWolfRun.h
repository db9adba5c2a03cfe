// The wolf's charge: it runs to the end of the arena it faces, then either turns on the ninja at
// once or (by a coin toss, and always while the ninja is dead) runs to the other end first; it
// closes to 8 units short of the ninja and sets "AttackRun", which leaves for the lunge
// (BossWolfAttackRun). colliderBossRun and the lightning are on for the whole charge.
#pragma once

#include "game/bosses/BossWolfState.h"

namespace game {

class BossWolfRun : public BossWolfState {
public:
    static constexpr float kArrival = 0.02f;  // units
    static constexpr float kAimHeight = 2.7f;  // the height the wolf closes in at

    int speed = 20;            // units per second
    float disPlayer = 8.0f;    // how far short of the ninja the charge stops
    ln::Vec2 targetPos{};      // the end of the arena it faces
    ln::Vec2 targetPos1{};     // the other end
    ln::Vec2 posOldPlayer{};   // where it closes in on the ninja
    int targetIndex = 0;       // 0 first end, 1 other end, 2 the ninja, 3 done

    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateExit(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;

private:
    void AimAtNinja();
};

}  // namespace game
