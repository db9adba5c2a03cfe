// The health dragon: switched on by its HPFly zone, it drifts leftward across the screen
// carrying a health pickup. Struck by a shuriken or the dash (Hit, Hit2, DashOver) it drops a copy
// of its CucMau template at Pos, hides the carried art (Chin) and climbs away; its collider goes
// off with the first strike, so it is struck once. It is removed once it falls 25 units behind
// the ninja, struck or not. It has no hit points and reports no kill.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ln {
class Animator;
class Transform;
}  // namespace ln

namespace game {

class HPFlyDrogon : public ln::Behaviour {
    LN_TYPE(HPFlyDrogon, ln::Behaviour)

public:
    static constexpr float kBehindRange = 25.0f;  // removed this far left of the ninja

    float flySpeed = 0.0f;            // units per second, leftward (and upward once struck)
    ln::Ref<ln::GameObject> CucMau;   // the health pickup copied when struck (an inactive template)
    ln::Ref<ln::Transform> Pos;       // where the copy is made
    ln::Ref<ln::Transform> Chin;      // the carried item's art, hidden when struck
    ln::Ref<ln::GameObject> player;   // the ninja, found by tag at set-up
    bool flyUp = false;               // struck: climbing away
    bool isDefence = false;           // fires "IsDefence" on its state machine at set-up
    ln::Ref<ln::Animator> anim;       // its own, found at set-up

    void Start() override;
    void Update() override;

    // Damage entry points: the three act alike; only Hit also fires "Hit" on the state machine.
    void Hit(ln::Vec2 p);
    void Hit2(ln::Vec2 p);
    void DashOver();

private:
    void Struck();
};

}  // namespace game
