/*
 * Supplies the lance guard's attack and damage steps on top of the marker soldier's tick. Each
 * attack tick enters DiXien through AttackStep, gives the cue if it is still due, and charges; no
 * strike event is registered.
 */
#include "game/enemies/LinhGacKK.h"

#include "game/core/MainEventsLog.h"
#include "game/enemies/SoldierFields.h"

namespace game {

LN_DEFINE_TYPE(LinhGacKK)

void LinhGacKK::Describe(ln::TypeBuilder<LinhGacKK>& t) {
    DescribeMarkers(t);
    DescribeSoldierRecord(t);
    t.Field("attackingTime", &LinhGacKK::attackingTime)
        .Field("crit", &LinhGacKK::crit)
        .Field("speak", &LinhGacKK::speak)
        .Field("active", &LinhGacKK::active);
    t.Message("Hit", &LinhGacKK::Hit)
        .Message("Hit2", &LinhGacKK::Hit2)
        .Message("DashOver", &LinhGacKK::DashOver)
        .Message("Exp", &LinhGacKK::Exp);
}

void LinhGacKK::DiXien() {
    if (speak) {
        if (MainEventsLog* run = mainEvent.get()) run->EnemyXienKK();
        // Cleared even when there is no event log, so the cue is tried once and not on every
        // attack tick.
        speak = false;
    }
    ChargeThrough();
}

void LinhGacKK::Hit(ln::Vec2) {
    if (HitSurvived(*this, true)) TurnToNinjaSide(false);
}

void LinhGacKK::iDied() { DieInPlace(); }

}  // namespace game
