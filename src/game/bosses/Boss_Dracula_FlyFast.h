// The giant bat's swoop ("Attack1" in bat form): from its low corner it shrieks, waits half a
// second and shoots across the arena at speed, low over the floor, to the far side; its swoop
// collider ("BossTrap") is live in the middle of the run. Leaving the state fires "Main" and turns
// it to the ninja.
#pragma once

#include "game/bosses/BossState.h"

namespace game {

class Boss_Dracula_FlyFast : public BossState {
public:
    // Where the swoop ends: the far side, 2 above the floor.
    static constexpr ln::Vec2 kRightEnd{9, 2};
    static constexpr ln::Vec2 kLeftEnd{-14, 2};

    ln::Vec2 targetPos{};
    float speed = 23.0f;      // units per second
    float skillDelay = 0.5f;  // seconds before it goes
    float timeDelay = 0.0f;

    bool SetFields(const nlohmann::json& fields, std::string& err) override;
    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateExit(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
};

}  // namespace game
