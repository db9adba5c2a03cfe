/*
 * Registers the spear guard's fields and messages and fills in the steps that set it apart from
 * its base. The inherited tick reaches DiXien through AttackStep, which chases the ninja, and the
 * animation later calls Xien to land the thrust.
 */
#include "game/enemies/LinhGacKG.h"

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

void LinhGacKG::DiXien() { ChaseNinjaWithCue(); }

void LinhGacKG::Xien() { SpearStrike(); }

void LinhGacKG::Hit(ln::Vec2) {
    // Only a guard that HitSurvived reports as still alive turns back on its patrol.
    if (HitSurvived(*this, true)) ReversePatrol();
}

void LinhGacKG::iDied() { DieInPlace(); }

}  // namespace game
