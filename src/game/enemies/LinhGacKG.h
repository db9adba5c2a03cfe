// The spear guard: patrols its markers, chases the ninja it spots and thrusts on the "Xien"
// event of its attack animation (relayed by LinhGacKGAnimator), with the first-sight cue
// EnemyXienKG.
#pragma once

#include "game/enemies/MarkerSoldier.h"

namespace game {

class LinhGacKG : public MarkerSoldier {
    LN_TYPE(LinhGacKG, MarkerSoldier)

public:
    void Start() override;
    void FixedUpdate() override;

    // The attack step: chase-and-swing.
    void DiXien();
    // The strike frame.
    void Xien();

    // Damage entry points (see EnemyBase).
    void Hit(ln::Vec2 p);
    void Hit2(ln::Vec2 p);
    void DashOver();
    void Exp();
    void iDied();

protected:
    void AttackStep() override { DiXien(); }
};

}  // namespace game
