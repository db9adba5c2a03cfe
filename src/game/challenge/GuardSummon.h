// The warrior's fourth skill: a guard that drops in above him, hovers at his shoulder and shoots
// at the wave enemies in range. It starts each showing in `intro` (0.5 s), then follows him
// (`follow`) until an enemy comes within radiusAttack, and shoots at it (`shoot`) until it dies.
// The shoot animation's event Fire sends the bullets, in a small fan.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"

namespace ln {
class Animator;
class Collider2D;
}  // namespace ln

namespace game {

enum class GuardState { intro = 0, shoot = 1, follow = 2 };

class GuardSummon : public ln::Behaviour {
    LN_TYPE(GuardSummon, ln::Behaviour)

public:
    static constexpr float kIntroTime = 0.5f;     // seconds before it starts to follow
    static constexpr float kHover = 2.5f;         // how far above the warrior it floats
    static constexpr float kFollowSpeed = 3.5f;   // units per second
    static constexpr float kGroundTargetY = 1.0f;  // a target at or below this is on the ground
    static constexpr float kSpreadStep = 10.0f;   // degrees added to the fan per bullet
    static constexpr float kAimLift = 1.0f;       // it aims this far below the target's height difference

    float radiusAttack = 0.0f;
    ln::LayerMask attackLayer;
    float fireRate = 0.2f;  // seconds between shots
    ln::Ref<ln::Transform> firePoint;
    float timeFire = 0.0f;
    ln::Ref<ln::Transform> target;
    bool isFacingLeft = false;
    ln::Ref<ln::Animator> anim;
    ln::Ref<ln::Transform> player;
    GuardState state = GuardState::intro;
    float offsetAngle = 10.0f;

    // Each showing: intro, and follow 0.5 s later.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void IntroFinish();
    // The first living enemy in range becomes the target (none: the target is cleared).
    void FindEnemy();
    // Turns to face t.
    void FlipCharacter(ln::Transform* t);
    // Back upright before a shot.
    void Rotate();
    // Counts down to the next shot and fires the shoot animation.
    void ShootEnemy();
    // Animation event of the shoot animation: one bullet toward the target.
    void Fire();

private:
    std::vector<ln::Collider2D*> hits_;
};

}  // namespace game
