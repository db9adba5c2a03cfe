// The vampire's bat ("Attack2"): a second into the state it chimes and one bat (the template
// batFlyObj, BossDraculaBat) comes out beside and above it (1.2 toward the middle of the arena, 3
// up) and flies at the ninja. Leaving the state fires "Main".
#pragma once

#include <string>

#include "game/bosses/BossState.h"

namespace game {

class Boss_Dracula_Attack2 : public BossState {
public:
    static constexpr float kAside = 1.2f, kAbove = 3.0f;

    std::string batFlyObj;  // the bat's template (prefab name)
    float timeSpawn = 1.0f;
    float timeCount = 0.0f;

    bool SetFields(const nlohmann::json& fields, std::string& err) override;
    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateExit(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;

private:
    bool spawned_ = false;
};

}  // namespace game
