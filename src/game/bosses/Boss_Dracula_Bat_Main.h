// The giant bat's hub. On entry it picks its next attack and where it starts: the swoop across the
// arena ("Attack1", from the low corner on its side), the dive onto the ninja ("Attack2", from a
// point 3 .. 5 units to his side and 4 .. 6 up; repeated one or two more times, each from the same
// point) or the ring of fireballs ("Attack3", from the high corner on its side, a little off). It
// never picks the same attack twice in a row, except the dive's repeats. Each tick it flies to the
// starting point at the bat's speed, facing the ninja, and there starts the attack; the dive is
// played here: a leap onto the ninja's place, the thud, and back to the hub.
#pragma once

#include "engine/core/Routine.h"
#include "game/bosses/BossState.h"

namespace game {

class Boss_Dracula_Bat_Main : public BossState {
public:
    enum class BossState { Move = 0, Attack1FlyFast = 1, Attack2Normal = 2, Attack3shoot = 3, Tranform = 4, SummonSkill = 5 };

    static constexpr float kArrival = 0.02f;  // units
    // The dive: onto (ninja x, 2), a leap 7 high taking 0.7 s; the thud 0.1 s after, then 0.5 s.
    static constexpr float kDiveHeight = 2.0f;
    static constexpr float kDiveLeap = 7.0f;
    static constexpr float kDiveSeconds = 0.7f;
    static constexpr float kThudAfter = 0.1f;
    static constexpr float kRestAfter = 0.5f;

    BossState curentState = BossState::Move;
    BossState previousState = BossState::Move;  // the last attack picked
    ln::Vec2 targetPos{};
    bool isAttacking = false;
    int attackTime = 2;  // the dive's repeats left

    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;

private:
    void Pick();
    ln::Routine Dive(ln::Animator& animator);
};

}  // namespace game
