// The flying boss's first active state, once it has woken in its nest: it flies slowly to its
// starting point (startPos, the designer's, from the controller file), facing the ninja; there it
// sets "IntroFinish" (on to the hub), hides the nest, fills its HP bar and roars.
#pragma once

#include "game/bosses/BossState.h"

namespace game {

class Boss_Fly_Start : public BossState {
public:
    static constexpr float kSpeed = 3.0f;     // units per second
    static constexpr float kArrival = 0.02f;  // units

    ln::Vec2 startPos{};

    bool SetFields(const nlohmann::json& fields, std::string& err) override;
    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
};

}  // namespace game
