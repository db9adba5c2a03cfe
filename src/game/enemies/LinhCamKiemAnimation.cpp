/*
 * Passes the Chem message from the animated object on to the soldier in mainScript, and drops it
 * when that reference is empty.
 */
#include "game/enemies/LinhCamKiemAnimation.h"

#include "engine/core/TypeBuilder.h"
#include "game/enemies/LinhCamKiem.h"

namespace game {

LN_DEFINE_TYPE(LinhCamKiemAnimation)

void LinhCamKiemAnimation::Describe(ln::TypeBuilder<LinhCamKiemAnimation>& t) {
    t.Field("mainScript", &LinhCamKiemAnimation::mainScript).Message("Chem", &LinhCamKiemAnimation::Chem);
}

void LinhCamKiemAnimation::Chem() {
    if (LinhCamKiem* soldier = mainScript.get()) soldier->Chem();
}

}  // namespace game
