/*
 * Passes clip events on to the wolf's controller, which does the work; an event is dropped when
 * bossWolfScript is empty. The names registered in Describe are the ones the events go by, so a
 * renamed method needs its entry kept in step.
 */
#include "game/bosses/BossWolfEventAnim.h"

#include "engine/core/TypeBuilder.h"
#include "game/bosses/BossWolfScript.h"

namespace game {

LN_DEFINE_TYPE(BossWolfEventAnim)

void BossWolfEventAnim::Describe(ln::TypeBuilder<BossWolfEventAnim>& t) {
    t.Field("bossWolfScript", &BossWolfEventAnim::bossWolfScript);
    t.Message("Attack", &BossWolfEventAnim::Attack)
        .Message("Jump", &BossWolfEventAnim::Jump)
        .Message("AttackRun", &BossWolfEventAnim::AttackRun)
        .Message("DieAnimEvent", &BossWolfEventAnim::DieAnimEvent)
        .Message("DieAnimEvent1", &BossWolfEventAnim::DieAnimEvent1);
}

void BossWolfEventAnim::Attack() {
    if (BossWolfScript* wolf = bossWolfScript.get()) wolf->AttackEffect();
}

void BossWolfEventAnim::Jump() {
    // This only raises a flag for the leap to read; nothing is moved from within the event.
    if (BossWolfScript* wolf = bossWolfScript.get()) wolf->canJump = true;
}

void BossWolfEventAnim::AttackRun() {
    if (BossWolfScript* wolf = bossWolfScript.get()) wolf->AttackRun();
}

void BossWolfEventAnim::DieAnimEvent() {
    if (BossWolfScript* wolf = bossWolfScript.get()) wolf->DieAnimEvent();
}

void BossWolfEventAnim::DieAnimEvent1() {
    if (BossWolfScript* wolf = bossWolfScript.get()) wolf->DieAnimEvent1();
}

}  // namespace game
