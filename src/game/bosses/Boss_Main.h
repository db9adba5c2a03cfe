// The flying boss's hub. On entry it picks a flight target (a fly-out point off to the sides or
// above, or a fly point over the arena) and its state: the claw (Attack) while strikes are owed
// (attackTime), else mostly a fly-out after which it picks a skill. Each tick it flies toward
// its goal at the controller's speedFollow, facing the ninja, and on arrival sets the skill's
// parameter ("FlyFast", "Shoot" with "ShootType" 0 rocks / 1 fireballs, "Summon"). The claw closes
// on a point 2 above the ninja and strikes (trigger "Attack") once he is in reach and the
// cool-down is over. A skill is never picked twice in a row.
#pragma once

#include "game/bosses/BossState.h"

namespace game {

class Boss_Main : public BossState {
public:
    enum class BossState { FlyOut = 0, Attack = 1, FlyFastSkill = 2, ShootSkill = 3, ShootFireBallSkill = 4, SummonSkill = 5 };

    static constexpr float kArrival = 0.02f;  // units
    static constexpr float kAbove = 2.0f;     // the claw closes in this far above the ninja

    BossState curentState = BossState::FlyOut;
    BossState previousState = BossState::FlyOut;  // the last skill picked
    int stateRandom = 0;                          // the last draw of the pick
    ln::Vec2 targetPos{};                         // the flight goal
    bool isAttacking = false;                     // the ninja is in the claw's reach
    int attackTime = 2;                           // claw strikes owed before it flies out

    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;

    // The flight goals (world points of the arena), drawn from the boss's own choices.
    static ln::Vec2 FlyOutPoint(BossBase& boss);
    static ln::Vec2 FlyPoint(BossBase& boss);

private:
    void PickSkill();
    void Claw(ln::Animator& animator);
    // Toward the goal; true on arrival.
    bool Reach(ln::Vec2 goal);
};

}  // namespace game
