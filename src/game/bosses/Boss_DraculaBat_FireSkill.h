// The giant bat's ring of fireballs ("Attack3"): from its high corner it sends four fireballs 0.7 s
// apart round the arena's edge, starting at the top middle and going first along the top away
// from its own side, down the far wall, along the floor, up its own wall and back to the top
// middle, five seconds a round. A fireball (the template bulletFireBall, tagged "BossTrap") stops
// at the end and is gone half a second later; all of them go with their holder 9 s after the last
// launch. One more sits at the start while the bat shoots. After the fourth launch: "Main".
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/bosses/BossState.h"

namespace ln {
class GameObject;
}

namespace game {

class Boss_DraculaBat_FireSkill : public BossState {
public:
    static constexpr float kRoundSeconds = 5.0f;
    static constexpr float kEndLifetime = 0.5f;   // after the round
    static constexpr float kHolderLifetime = 9.0f;  // after each launch
    static constexpr int kLaunches = 4;

    std::string bulletFireBall;  // the fireball's template (prefab name)
    float fireRate = 0.7f;
    float timelastShot = 0.0f;   // seconds to the next launch
    int timeShoot = 4;           // launches left
    ln::Ref<ln::GameObject> bulletParent;  // the holder of this visit's fireballs

    bool SetFields(const nlohmann::json& fields, std::string& err) override;
    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;
    void OnStateUpdate(ln::Animator& animator, const ln::AnimatorStateInfo& info) override;

    // The round for a bat on the left (or the right) half.
    static std::vector<ln::Vec3> Path(bool bossOnLeft);

private:
    static constexpr float kDone = 10.0f;  // no further launch while the state is left
    ln::GameObject* Make(ln::Vec3 at);
};

}  // namespace game
