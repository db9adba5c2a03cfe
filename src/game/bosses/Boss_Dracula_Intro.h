// The vampire's first state: it roars and glides in slowly (a third of its speed), facing the
// ninja, to its starting point (startPoint, the designer's, from the controller file); there the
// fight begins: "Main" (on to the hub), the HP bar fills and it laughs.
#pragma once

#include "game/bosses/BossState.h"

namespace game {

class Boss_Dracula_Intro : public BossState {
public:
    static constexpr float kArrival = 0.02f;  // units
    static constexpr float kSlowdown = 3.0f;  // the glide's speed is the vampire's over this

    ln::Vec2 startPoint{};
    bool introFinish = false;

    bool SetFields(const nlohmann::json& fields, std::string& err) override;
    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
};

}  // namespace game
