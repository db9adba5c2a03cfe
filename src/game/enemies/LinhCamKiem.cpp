#include "game/enemies/LinhCamKiem.h"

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

void LinhCamKiem::Start() {
    FindLevelObjects(true);
    target = boderInL;
    RecordSpriteScale();
}

void LinhCamKiem::FixedUpdate() {
    if (!ActivationWindow()) return;
    ZeroVelocity();
    if (EnemyDead) return;
    MarkerTick();
}

void LinhCamKiem::DiXien() {
    target = player;
    ChaseAndSwing();
}

void LinhCamKiem::Chem() {
    if (MainEventsLog* run = mainEvent.get()) run->EnemyChemK();
    Strike(Ray(attackDistance));
}

void LinhCamKiem::Hit(ln::Vec2) {
    if (!HitSurvived(*this, true)) return;
    if (MainEventsLog* run = mainEvent.get()) run->EnemiesGoBack1();
    ReversePatrol();
}

void LinhCamKiem::Hit2(ln::Vec2) { Killed(*this, false); }

void LinhCamKiem::DashOver() { Killed(*this, true); }

void LinhCamKiem::Exp() { Killed(*this, true); }

void LinhCamKiem::iDied() {
    if (dropItem) ReportKill();
    SetAnimTrigger("Die");
    SetGravityScale(0.0f);
    DisableOwnColliders();
    RemoveCorpseLater();
}

}  // namespace game
