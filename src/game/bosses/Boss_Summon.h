// The flying boss's ground hands ("Summon"): three hands a second apart burst from the ground
// under the ninja (BossFlyHandSummon, each gone 1.5 s after it appears), each with a small shake;
// then "Main". The hand's template is designer data in the controller file.
#pragma once

#include <string>

#include "game/bosses/BossState.h"

namespace game {

class Boss_Summon : public BossState {
public:
    static constexpr float kHandLifetime = 1.5f;  // seconds
    static constexpr float kHandSpread = 0.5f;    // units either side of the ninja

    std::string hand;  // template (prefab name)
    int numberHand = 3;
    int currentNumHand = 0;   // hands still to come
    float spawRate = 1.0f;    // seconds between hands
    float timelastSpawn = 0.0f;

    bool SetFields(const nlohmann::json& fields, std::string& err) override;
    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;

private:
    static constexpr float kDone = 10.0f;  // no further hand while the state is left
};

}  // namespace game
