/*
 * Ties the base soldier's attack, strike, hit and death to operations shared by the soldier
 * family. The attack step goes through the virtual Attack, so a derived soldier can replace the
 * chase alone.
 */
#include "game/enemies/EnemyBase.h"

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

// Pure virtual in the class to keep it abstract, but derived destructors still call it, so it
// needs a body.
EnemyBase::~EnemyBase() = default;

void EnemyBase::Attack() { ChaseNinjaWithCue(); }

void EnemyBase::AnimEventAttack() { SpearStrike(); }

void EnemyBase::Hit(ln::Vec2) {
    if (HitSurvived(*this, true)) ReversePatrol();
}

void EnemyBase::iDied() { DieInPlace(); }

}  // namespace game
