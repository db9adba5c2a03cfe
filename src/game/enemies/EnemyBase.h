// The base soldier: a marker soldier that chases, swings and strikes on its attack animation's
// "AnimEventAttack" event (relayed by EnemyAnimator). Abstract: the wolf (WolfEnemy) and the
// tutorial's mini boss derive from it.
//
// Damage entry points, received by name: Hit (shurikens: the critical roll, else one hit point),
// Hit2 (golden shuriken: death, no effect), DashOver (the dashing ninja) and Exp (explosions):
// death with blood. Every one returns at once on a dead soldier.
#pragma once

#include "game/enemies/MarkerSoldier.h"

namespace game {

class EnemyBase : public MarkerSoldier {
    LN_TYPE(EnemyBase, MarkerSoldier)

public:
    // ---- overridable operations ----
    // The attack step: chase-and-swing, with the first-sight cue EnemyXienKG.
    virtual void Attack();
    // The death: kill report, "Die", the corpse stays where it stood and is removed 3 s later.
    // Not guarded by EnemyDead: only the entry points call it, behind that flag.
    void iDied() override;
    virtual void Hit(ln::Vec2 p);
    // Hit2, DashOver (both overridable) and Exp are the family's (Soldier).

    // ---- fixed operations ----
    // The strike frame of the attack animation: the spear strike.
    void AnimEventAttack();

    // Set-up and tick are the marker soldier's.

protected:
    ~EnemyBase() override = 0;
    void AttackStep() override { Attack(); }
};

}  // namespace game
