// The flying boss's diving crash ("FlyFast"): from its top corner it streaks down at 23 units per
// second, tilted and slimmed, at the point 2 above the ground under where the ninja stood; on
// arrival (once no cool-down runs) it fires "Main", bursts, sweeps a circle of radius 3 below it,
// rights itself and shakes the ground. dieFall, a designer option no step sets, makes it fall
// straight down instead, without the crash.
#pragma once

#include "game/bosses/BossState.h"

namespace game {

class Boss_FlyFast : public BossState {
public:
    static constexpr float kArrival = 0.01f;      // units
    static constexpr float kCrashHeight = 2.0f;
    static constexpr float kFallHeight = 2.5f;    // dieFall's landing height
    static constexpr float kTilt = 120.0f;        // degrees
    static constexpr float kRightedScale = 1.5f;  // the root's scale once it has landed

    ln::Vec2 posOldPlayer{};  // the crash point
    float speed = 23.0f;      // units per second
    bool dieFall = false;

    bool SetFields(const nlohmann::json& fields, std::string& err) override;
    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
};

}  // namespace game
