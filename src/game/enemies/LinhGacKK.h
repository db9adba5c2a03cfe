// The lance guard: patrols until it spots the ninja, then charges back and forth across its
// whole zone (between the outer markers) with the cue EnemyXienKK, impaling whatever its
// full-length ray meets on the way. A ninja under his shield is passed through without effect.
// It never stops to swing.
#pragma once

#include "game/enemies/MarkerSoldier.h"

namespace game {

class LinhGacKK : public MarkerSoldier {
    LN_TYPE(LinhGacKK, MarkerSoldier)

public:
    // Set-up and tick are the marker soldier's.

    // The attack step: charge-through.
    void DiXien();

    // Damage entry points (see EnemyBase); Hit2, DashOver and Exp are the family's (Soldier).
    void Hit(ln::Vec2 p);
    void iDied() override;

protected:
    void AttackStep() override { DiXien(); }
};

}  // namespace game
