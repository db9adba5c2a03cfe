/*
 * Passes the animation message "Nem" on to the thrower in mainScript, and does nothing when that
 * reference is empty.
 */
#include "game/enemies/LinhNemBomAnimator.h"

#include "engine/core/TypeBuilder.h"
#include "game/enemies/LinhNemBom.h"

namespace game {

LN_DEFINE_TYPE(LinhNemBomAnimator)

void LinhNemBomAnimator::Describe(ln::TypeBuilder<LinhNemBomAnimator>& t) {
    t.Field("mainScript", &LinhNemBomAnimator::mainScript).Message("Nem", &LinhNemBomAnimator::Nem);
}

void LinhNemBomAnimator::Nem() {
    if (LinhNemBom* thrower = mainScript.get()) thrower->Nem();
}

}  // namespace game
