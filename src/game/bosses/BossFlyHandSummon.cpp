/*
 * Runs two separate timers from Start, one for the hand and its stones, one for the collider.
 * Neither waits for the other, so the two delay fields alone set the order: 0.3 for the hand and
 * 0.5 for the collider make it harmful 0.2 s after it shows.
 */
#include "game/bosses/BossFlyHandSummon.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider2D.h"

namespace game {

LN_DEFINE_TYPE(BossFlyHandSummon)

void BossFlyHandSummon::Describe(ln::TypeBuilder<BossFlyHandSummon>& t) {
    t.Field("col", &BossFlyHandSummon::col)
        .Field("delaytimeCollider", &BossFlyHandSummon::delaytimeCollider)
        .Field("hand", &BossFlyHandSummon::hand)
        .Field("delayTimeTurnOnHand", &BossFlyHandSummon::delayTimeTurnOnHand)
        .Field("rockFall", &BossFlyHandSummon::rockFall);
    t.Routine("TurnOnHand", &BossFlyHandSummon::TurnOnHand).Routine("TurnOnCollider", &BossFlyHandSummon::TurnOnCollider);
}

void BossFlyHandSummon::Start() {
    StartRoutine(TurnOnHand());
    StartRoutine(TurnOnCollider());
}

ln::Routine BossFlyHandSummon::TurnOnHand() {
    co_await ln::WaitForSeconds(delayTimeTurnOnHand);
    if (ln::GameObject* h = hand.get()) h->SetActive(true);
    if (ln::GameObject* r = rockFall.get()) r->SetActive(true);
}

ln::Routine BossFlyHandSummon::TurnOnCollider() {
    co_await ln::WaitForSeconds(delaytimeCollider);
    // Nothing here switches the collider off again, so it stays live until the object is removed.
    if (ln::BoxCollider2D* c = col.get()) c->SetEnabled(true);
}

}  // namespace game
