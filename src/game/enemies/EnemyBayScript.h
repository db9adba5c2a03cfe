// The pop-up attacker: it strikes once, when its object starts. Half a second after it starts it
// fires "Active" (it springs out), half a second later its box collider (the hazard, by its tag)
// goes on, and 1.5 s after that it fires "Done" and the box goes off again. A level or a trap
// switches it on where it should strike.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace ln {
class Animator;
class BoxCollider2D;
}  // namespace ln

namespace game {

class EnemyBayScript : public ln::Behaviour {
    LN_TYPE(EnemyBayScript, ln::Behaviour)

public:
    static constexpr float kWarning = 0.5f;  // from the start to "Active"
    static constexpr float kReach = 0.5f;    // from "Active" to the hazard on
    static constexpr float kStrike = 1.5f;   // how long the hazard stays on

    ln::Ref<ln::BoxCollider2D> boxCollider;  // its own: the hazard
    ln::Ref<ln::Animator> animator;          // its own: triggers "Active" and "Done"

    void Start() override;
    ln::Routine Attack();
};

}  // namespace game
