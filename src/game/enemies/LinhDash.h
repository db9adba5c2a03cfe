// The dash soldier: always awake, it sees through the ninja's disguise and keeps its line of
// sight once it has spotted him; it chases and slashes on the "Chem" event of its attack
// animation (relayed by LinhDashAnimator), silently. It has no critical roll: only its hit
// points count.
#pragma once

#include "game/enemies/MarkerSoldier.h"

namespace game {

class LinhDash : public MarkerSoldier {
    LN_TYPE(LinhDash, MarkerSoldier)

public:
    void Start() override;
    void FixedUpdate() override;

    // The attack step: chase-and-swing.
    void DiXien();
    // The strike frame.
    void Chem();

    // Damage entry points (see EnemyBase); Hit2, DashOver and Exp are the family's (Soldier).
    void Hit(ln::Vec2 p);
    void iDied() override;

protected:
    void AttackStep() override { DiXien(); }
};

}  // namespace game
