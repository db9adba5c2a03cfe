// The explosives' shared blast (the fused bomb Boom and the grenade LuuDan): every collider
// overlapping a circle of ExplorRadius around the bomb gets "Exp" by name on its object (no
// receiver required: soldiers die, barrels and jars burst, mine doors open, the ninja burns), the
// blast effect plays at the bomb and the bomb is removed at once. An object with several colliders
// in the blast hears "Exp" once for each; a bomb blows only once.
#pragma once

#include "engine/core/Math.h"
#include "game/traps/hazards/TrapBase.h"

namespace game {

class Explosive : public TrapBase {
    LN_TYPE(Explosive, TrapBase)

public:
    float ExplorRadius = 2.0f;  // blast radius, units

    void Explor();

protected:
    ~Explosive() override = 0;
    // The blast effect at p (BoomNo, DemonFireBom).
    virtual void PlayBlast(ln::Vec2 p) = 0;
};

}  // namespace game
