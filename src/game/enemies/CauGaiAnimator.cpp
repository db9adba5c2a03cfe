/*
 * Passes the Attack message on to the soldier linked in mainScript; with no link set, the event is
 * dropped and no strike follows.
 */
#include "game/enemies/CauGaiAnimator.h"

#include "engine/core/TypeBuilder.h"
#include "game/enemies/LinhCauGai.h"

namespace game {

LN_DEFINE_TYPE(CauGaiAnimator)

void CauGaiAnimator::Describe(ln::TypeBuilder<CauGaiAnimator>& t) {
    t.Field("mainScript", &CauGaiAnimator::mainScript).Message("Attack", &CauGaiAnimator::Attack);
}

void CauGaiAnimator::Attack() {
    if (LinhCauGai* soldier = mainScript.get()) soldier->Attack();
}

}  // namespace game
