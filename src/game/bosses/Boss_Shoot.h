// The flying boss's ranged skill ("Shoot"): three volleys 0.7 s apart, then "Main". Rocks
// (isShootFireball off) come as a wall built from the floor upward on the boss's side of the arena,
// four rocks a volley, each wall row sweeping across half a second after it appears; fireballs
// (isShootFireball on) come one a volley, from above the boss, aimed at the ninja. The designer's
// values (the flag, the two templates, fireRate) are in the controller file.
#pragma once

#include <string>

#include "game/bosses/BossState.h"

namespace game {

class Boss_Shoot : public BossState {
public:
    // Where the rock wall rises: x on the boss's side, and the rows' heights from 12 - 4 x the
    // volleys left, plus 0.5, 1.5, 2.5 and 3.5.
    static constexpr float kWallLeftX = -16.0f;
    static constexpr float kWallRightX = 11.0f;
    static constexpr float kWallTop = 12.0f;
    static constexpr float kWallRowStep = 4.0f;
    static constexpr float kFireballAbove = 2.0f;  // units above the boss

    bool isShootFireball = false;
    std::string bulletRock;      // templates (prefab names)
    std::string bulletFireBall;
    float fireRate = 0.7f;     // seconds between volleys
    float timelastShot = 0.0f; // seconds to the next volley
    int timeShoot = 3;         // volleys left

    bool SetFields(const nlohmann::json& fields, std::string& err) override;
    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;

private:
    static constexpr int kVolleys = 3;
    static constexpr float kDone = 10.0f;  // no further volley while the state is left
    void Volley(ln::Animator& animator);
};

}  // namespace game
