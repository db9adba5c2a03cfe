/*
 * Passes clip events on to the boss whose reference is set; a call through an empty reference does
 * nothing, so the same component serves either boss.
 */
#include "game/bosses/BossEventAnimation.h"

#include "engine/core/TypeBuilder.h"
#include "game/bosses/BossDracula.h"
#include "game/bosses/BossScript.h"

namespace game {

LN_DEFINE_TYPE(BossEventAnimation)

void BossEventAnimation::Describe(ln::TypeBuilder<BossEventAnimation>& t) {
    t.Field("bossScript", &BossEventAnimation::bossScript).Field("bossDraculaScript", &BossEventAnimation::bossDraculaScript);
    // Roi and GoiQuai have empty bodies but are listed, so that clip events of those names find a
    // receiver.
    t.Message("Xien", &BossEventAnimation::Xien)
        .Message("ChemFx", &BossEventAnimation::ChemFx)
        .Message("FlyFastSkillFx", &BossEventAnimation::FlyFastSkillFx)
        .Message("BatAttackDamage", &BossEventAnimation::BatAttackDamage)
        .Message("Roi", &BossEventAnimation::Roi)
        .Message("GoiQuai", &BossEventAnimation::GoiQuai);
}

// The names cross over: Xien calls ChemDamage, while ChemFx calls XienFx.
void BossEventAnimation::Xien() {
    if (BossScript* b = bossScript.get()) b->ChemDamage();
}

void BossEventAnimation::ChemFx() {
    if (BossScript* b = bossScript.get()) b->XienFx();
}

void BossEventAnimation::FlyFastSkillFx() {
    if (BossScript* b = bossScript.get()) b->FallVFX();
}

void BossEventAnimation::BatAttackDamage() {
    if (BossDracula* d = bossDraculaScript.get()) d->AttackDamage();
}

}  // namespace game
