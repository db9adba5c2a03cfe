/*
 * Ties the shared soldier steps to a sword fighter: the attack step chases, the Chem message
 * strikes, and a hit or death adds this class's own reactions.
 */
#include "game/enemies/LinhCamKiem.h"

#include "game/core/AnimatorParams.h"
#include "game/core/MainEventsLog.h"
#include "game/enemies/SoldierFields.h"

namespace game {

LN_DEFINE_TYPE(LinhCamKiem)

void LinhCamKiem::Describe(ln::TypeBuilder<LinhCamKiem>& t) {
    DescribeMarkers(t);
    DescribeSoldierRecord(t);
    t.Field("attackingTime", &LinhCamKiem::attackingTime)
        .Field("crit", &LinhCamKiem::crit)
        .Field("active", &LinhCamKiem::active)
        .Field("dropItem", &LinhCamKiem::dropItem);
    t.Message("Hit", &LinhCamKiem::Hit)
        .Message("Hit2", &LinhCamKiem::Hit2)
        .Message("DashOver", &LinhCamKiem::DashOver)
        .Message("Exp", &LinhCamKiem::Exp)
        .Message("Chem", &LinhCamKiem::Chem)
        .Routine("AttackCoolDown", &LinhCamKiem::AttackCoolDown);
}

void LinhCamKiem::DiXien() { ChaseNinja(); }

void LinhCamKiem::Chem() { SwordStrike(); }

void LinhCamKiem::Hit(ln::Vec2) {
    // When this returns false, neither the level run's cue nor the patrol reversal follows.
    if (!HitSurvived(*this, true)) return;
    if (MainEventsLog* run = mainEvent.get()) run->EnemiesGoBack1();
    ReversePatrol();
}

void LinhCamKiem::iDied() {
    if (dropItem) ReportKill();
    SetAnimTrigger(anim::Die);
    // Gravity goes off together with the colliders, because a corpse with nothing to rest on would
    // otherwise drop through the ground.
    SetGravityScale(0.0f);
    DisableOwnColliders();
    RemoveCorpseLater();
}

}  // namespace game
