/*
 * Hands the animation's Xien event to the guard in mainScript; with an empty reference the event
 * is dropped and no thrust lands.
 */
#include "game/enemies/LinhGacKGAnimator.h"

#include "engine/core/TypeBuilder.h"
#include "game/enemies/LinhGacKG.h"

namespace game {

LN_DEFINE_TYPE(LinhGacKGAnimator)

void LinhGacKGAnimator::Describe(ln::TypeBuilder<LinhGacKGAnimator>& t) {
    t.Field("mainScript", &LinhGacKGAnimator::mainScript).Message("Xien", &LinhGacKGAnimator::Xien);
}

void LinhGacKGAnimator::Xien() {
    if (LinhGacKG* soldier = mainScript.get()) soldier->Xien();
}

}  // namespace game
