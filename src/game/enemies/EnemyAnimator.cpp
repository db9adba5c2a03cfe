/*
 * Passes AnimEventAttack on to whichever EnemyBase soldier mainScript links; with no link set, the
 * event is dropped and the swing strikes nothing.
 */
#include "game/enemies/EnemyAnimator.h"

#include "engine/core/TypeBuilder.h"
#include "game/enemies/EnemyBase.h"

namespace game {

LN_DEFINE_TYPE(EnemyAnimator)

void EnemyAnimator::Describe(ln::TypeBuilder<EnemyAnimator>& t) {
    t.Field("mainScript", &EnemyAnimator::mainScript).Message("AnimEventAttack", &EnemyAnimator::AnimEventAttack);
}

void EnemyAnimator::AnimEventAttack() {
    if (EnemyBase* soldier = mainScript.get()) soldier->AnimEventAttack();
}

}  // namespace game
