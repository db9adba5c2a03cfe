// The sword soldier: patrols, chases the ninja it spots (silently) and slashes on the "Chem"
// event of its attack animation (relayed by LinhCamKiemAnimation), shouting EnemyChemK as it
// swings. A wound sends it back along its patrol with the give-up cue; its kill is reported to
// the ninja only while dropItem is set.
#pragma once

#include "game/enemies/MarkerSoldier.h"

namespace game {

class LinhCamKiem : public MarkerSoldier {
    LN_TYPE(LinhCamKiem, MarkerSoldier)

public:
    bool dropItem = true;  // the kill is reported to the ninja

    // Set-up and tick are the marker soldier's.

    // The attack step: chase-and-swing.
    void DiXien();
    // The strike frame.
    void Chem();

    // Damage entry points (see EnemyBase); Hit2, DashOver and Exp are the family's (Soldier).
    void Hit(ln::Vec2 p);
    void iDied() override;

protected:
    void AttackStep() override { DiXien(); }
    void BeforeSleep() override { ZeroVelocity(); }
};

}  // namespace game
