// The spear guard: patrols its markers, chases the ninja it spots and thrusts on the "Xien"
// event of its attack animation (relayed by LinhGacKGAnimator), with the first-sight cue
// EnemyXienKG.
#pragma once

#include "game/enemies/MarkerSoldier.h"

namespace game {

class LinhGacKG : public MarkerSoldier {
    LN_TYPE(LinhGacKG, MarkerSoldier)

public:
    // Set-up and tick are the marker soldier's.

    // The attack step: chase-and-swing.
    void DiXien();
    // The strike frame.
    void Xien();

    // Damage entry points (see EnemyBase); Hit2, DashOver and Exp are the family's (Soldier).
    void Hit(ln::Vec2 p);
    void iDied() override;

protected:
    void AttackStep() override { DiXien(); }
};

}  // namespace game
