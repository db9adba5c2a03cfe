#include "game/enemies/EnemyBase.h"

#include "game/core/MainEventsLog.h"
#include "game/enemies/SoldierFields.h"

namespace game {

LN_DEFINE_TYPE(EnemyBase)

void EnemyBase::Describe(ln::TypeBuilder<EnemyBase>& t) {
    DescribeMarkers(t);
    DescribeSoldierRecord(t);
    t.Field("attackingTime", &EnemyBase::attackingTime)
        .Field("crit", &EnemyBase::crit)
        .Field("speak", &EnemyBase::speak)
        .Field("active", &EnemyBase::active);
    t.Message("Hit", &EnemyBase::Hit)
        .Message("Hit2", &EnemyBase::Hit2)
        .Message("DashOver", &EnemyBase::DashOver)
        .Message("Exp", &EnemyBase::Exp)
        .Message("AnimEventAttack", &EnemyBase::AnimEventAttack)
        .Routine("AttackCoolDown", &EnemyBase::AttackCoolDown);
}

EnemyBase::~EnemyBase() = default;

void EnemyBase::Start() {
    FindLevelObjects(true);
    target = boderInL;
    RecordSpriteScale();
}

void EnemyBase::FixedUpdate() {
    if (!ActivationWindow()) return;
    ZeroVelocity();
    if (EnemyDead) return;
    MarkerTick();
}

void EnemyBase::Attack() {
    target = player;
    if (speak) {
        if (MainEventsLog* run = mainEvent.get()) run->EnemyXienKG();
        speak = false;
    }
    ChaseAndSwing();
}

void EnemyBase::AnimEventAttack() {
    const ln::RaycastHit2D hit = Ray(attackDistance);
    if (MainEventsLog* run = mainEvent.get()) run->EnemyChem();
    Strike(hit);
}

void EnemyBase::Hit(ln::Vec2) {
    if (HitSurvived(*this, true)) ReversePatrol();
}

void EnemyBase::Hit2(ln::Vec2) { Killed(*this, false); }

void EnemyBase::DashOver() { Killed(*this, true); }

void EnemyBase::Exp() { Killed(*this, true); }

void EnemyBase::iDied() {
    ReportKill();
    SetAnimTrigger("Die");
    SetGravityScale(0.0f);
    DisableOwnColliders();
    RemoveCorpseLater();
}

}  // namespace game
