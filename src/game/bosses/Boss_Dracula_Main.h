// The vampire's hub. On entry it chooses, at even odds, a run of one or two dashes between flight
// points or a teleport, and a flight point on the far side of the arena (x 7 or 8 from the left
// half, -11 .. -13 from the right; y 3 .. 9). Each tick it follows that choice: a dash waits out its
// pause, then flies at the vampire's speed with its afterimages, facing the ninja; after the last
// dash it picks its attack, the fire spikes ("Attack1") or a bat ("Attack2"), never the same one
// twice in a row. A teleport keeps it off screen for teleportDelayTime seconds, then shows it at
// the flight point, growing from nothing, and starts the hub over.
#pragma once

#include "game/bosses/BossState.h"

namespace game {

class Boss_Dracula_Main : public BossState {
public:
    enum class BossState { Dash = 0, Teleport = 1, Attack1 = 2, Attack2 = 3, Tranform = 4, SummonSkill = 5 };

    static constexpr float kArrival = 0.02f;           // units
    static constexpr ln::Vec3 kOffScreen{30, 30, 0};   // where a teleport hides it

    BossState curentState = BossState::Dash;
    BossState previousState = BossState::Dash;  // the last attack picked
    int stateRandom = 0;                        // the last draw of the attack pick
    ln::Vec2 targetPos{};                       // the flight point
    bool isAttacking = false;
    int dashTime = 2;              // dashes left in this run
    float dashDelayTime = 0.5f;    // seconds of pause before the next dash
    float teleportDelayTime = 1.0f;
    float timeCount = 0.0f;        // seconds the teleport still hides it

    bool SetFields(const nlohmann::json& fields, std::string& err) override;
    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;

    // A flight point on the far side from where the vampire is.
    static ln::Vec2 FlightPoint(BossBase& boss, bool onLeft);

private:
    void PickAttack();
    void Place(ln::Vec3 p);
};

}  // namespace game
