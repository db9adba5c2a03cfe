/*
 * Runs a soldier that attacks on every physics tick while the ninja is in its zone and already
 * seen, and patrols otherwise. FixedUpdate chooses the branch, Chem lands the blow when the
 * animation raises it, and Hit turns a survivor round.
 */
#include "game/enemies/LinhDash.h"

#include "game/enemies/SoldierFields.h"

namespace game {

LN_DEFINE_TYPE(LinhDash)

void LinhDash::Describe(ln::TypeBuilder<LinhDash>& t) {
    DescribeMarkers(t);
    DescribeSoldierRecord(t);
    t.Field("attackingTime", &LinhDash::attackingTime);
    t.Message("Hit", &LinhDash::Hit)
        .Message("Hit2", &LinhDash::Hit2)
        .Message("DashOver", &LinhDash::DashOver)
        .Message("Exp", &LinhDash::Exp)
        .Message("Chem", &LinhDash::Chem)
        .Routine("AttackCoolDown", &LinhDash::AttackCoolDown);
}

void LinhDash::Start() {
    FindLevelObjects(false);
    target = boderInL;
    RecordSpriteScale();
}

// No activation window, no disguise test and no line-of-sight check.
void LinhDash::FixedUpdate() {
    ZeroVelocity();
    // The velocity is already zero here, so a dead or swinging soldier stands still instead of
    // keeping its last speed.
    if (EnemyDead || attacking) return;
    if (PlayerInZone()) {
        if (canSeePlayer) {
            AttackStep();
            return;
        }
        // A sighting made here leads to an attack on the next tick at the earliest, because
        // canSeePlayer was tested above; this tick still patrols.
        LookForPlayer();
        DiTuan();
        return;
    }
    LoseSight();
    DiTuan();
}

void LinhDash::DiXien() { ChaseNinja(); }

void LinhDash::Chem() { Strike(Ray(attackDistance)); }

void LinhDash::Hit(ln::Vec2) {
    if (HitSurvived(*this, false)) ReversePatrol();
}

void LinhDash::iDied() { DieInPlace(); }

}  // namespace game
