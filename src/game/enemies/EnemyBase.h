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
    // ---- overridable operations, in their slot order ----
    // The attack step: chase-and-swing, with the first-sight cue EnemyXienKG.
    virtual void Attack();
    // The death: kill report, "Die", the corpse stays where it stood and is removed 3 s later.
    // Not guarded by EnemyDead: only the entry points call it, behind that flag.
    virtual void iDied();
    virtual void Hit(ln::Vec2 p);
    virtual void Hit2(ln::Vec2 p);
    virtual void DashOver();

    // ---- fixed operations ----
    void Exp();
    // The strike frame of the attack animation.
    void AnimEventAttack();

    void Start() override;
    void FixedUpdate() override;

protected:
    ~EnemyBase() override = 0;
    void AttackStep() override { Attack(); }
};

}  // namespace game
