// The vampire's fire spikes ("Attack1"): the ground shakes for 3.5 s and a second into it three
// spikes (the template `spike`, BossDraculaSkill1) are raised under the floor at random places
// across the arena; each waits a moment, glowing, and bursts up. Leaving the state fires "Main".
#pragma once

#include <string>

#include "game/bosses/BossState.h"

namespace game {

class Boss_Dracula_Attack : public BossState {
public:
    static constexpr float kDepth = -7.0f;              // where the spikes are raised
    static constexpr int kLeftmost = -15, kRightmost = 8;  // their x range (whole units)

    std::string spike;      // the fire spike's template (prefab name)
    float timeSpawn = 1.0f; // seconds into the state
    int spikes = 3;
    float timeCount = 0.0f; // seconds to the spawn; spent once it has come

    bool SetFields(const nlohmann::json& fields, std::string& err) override;
    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateExit(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;

private:
    bool spawned_ = false;
};

}  // namespace game
