#include "game/enemies/LinhGacKG.h"

#include "game/core/MainEventsLog.h"
#include "game/enemies/SoldierFields.h"

namespace game {

LN_DEFINE_TYPE(LinhGacKG)

void LinhGacKG::Describe(ln::TypeBuilder<LinhGacKG>& t) {
    DescribeMarkers(t);
    DescribeSoldierRecord(t);
    t.Field("attackingTime", &LinhGacKG::attackingTime)
        .Field("crit", &LinhGacKG::crit)
        .Field("speak", &LinhGacKG::speak)
        .Field("active", &LinhGacKG::active);
    t.Message("Hit", &LinhGacKG::Hit)
        .Message("Hit2", &LinhGacKG::Hit2)
        .Message("DashOver", &LinhGacKG::DashOver)
        .Message("Exp", &LinhGacKG::Exp)
        .Message("Xien", &LinhGacKG::Xien)
        .Routine("AttackCoolDown", &LinhGacKG::AttackCoolDown);
}

void LinhGacKG::Start() {
    FindLevelObjects(true);
    target = boderInL;
    RecordSpriteScale();
}

void LinhGacKG::FixedUpdate() {
    if (!ActivationWindow()) return;
    ZeroVelocity();
    if (EnemyDead) return;
    MarkerTick();
}

void LinhGacKG::DiXien() {
    target = player;
    if (speak) {
        if (MainEventsLog* run = mainEvent.get()) run->EnemyXienKG();
        speak = false;
    }
    ChaseAndSwing();
}

void LinhGacKG::Xien() {
    const ln::RaycastHit2D hit = Ray(attackDistance);
    if (MainEventsLog* run = mainEvent.get()) run->EnemyChem();
    Strike(hit);
}

void LinhGacKG::Hit(ln::Vec2) {
    if (HitSurvived(*this, true)) ReversePatrol();
}

void LinhGacKG::Hit2(ln::Vec2) { Killed(*this, false); }

void LinhGacKG::DashOver() { Killed(*this, true); }

void LinhGacKG::Exp() { Killed(*this, true); }

void LinhGacKG::iDied() {
    ReportKill();
    SetAnimTrigger("Die");
    SetGravityScale(0.0f);
    DisableOwnColliders();
    RemoveCorpseLater();
}

}  // namespace game
