/*
 * Hands the animation's Chem event to the soldier in mainScript; with an empty reference the event
 * is dropped and no blow lands.
 */
#include "game/enemies/LinhDashAnimator.h"

#include "engine/core/TypeBuilder.h"
#include "game/enemies/LinhDash.h"

namespace game {

LN_DEFINE_TYPE(LinhDashAnimator)

void LinhDashAnimator::Describe(ln::TypeBuilder<LinhDashAnimator>& t) {
    t.Field("mainScript", &LinhDashAnimator::mainScript).Message("Chem", &LinhDashAnimator::Chem);
}

void LinhDashAnimator::Chem() {
    if (LinhDash* soldier = mainScript.get()) soldier->Chem();
}

}  // namespace game
