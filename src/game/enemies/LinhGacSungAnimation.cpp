/*
 * Forwards three animation events to the gunner in mainScript, dropping them when the reference is
 * empty.
 */
#include "game/enemies/LinhGacSungAnimation.h"

#include "engine/core/TypeBuilder.h"
#include "game/enemies/LinhGacSung.h"

namespace game {

LN_DEFINE_TYPE(LinhGacSungAnimation)

void LinhGacSungAnimation::Describe(ln::TypeBuilder<LinhGacSungAnimation>& t) {
    t.Field("mainScript", &LinhGacSungAnimation::mainScript)
        .Message("Ban", &LinhGacSungAnimation::Ban)
        .Message("nap", &LinhGacSungAnimation::nap)
        .Message("DemonAttack", &LinhGacSungAnimation::DemonAttack);
}

void LinhGacSungAnimation::Ban() {
    if (LinhGacSung* gunner = mainScript.get()) gunner->Ban();
}

// The event name is registered in lower case while the gunner's method is Nap; the direct call
// bridges the two, so keep this spelling for the animation.
void LinhGacSungAnimation::nap() {
    if (LinhGacSung* gunner = mainScript.get()) gunner->Nap();
}

void LinhGacSungAnimation::DemonAttack() {
    if (LinhGacSung* gunner = mainScript.get()) gunner->DemonAttack();
}

}  // namespace game
