/*
 * Passes the animation event AnimEventAttack, received here as a message, on to the summoner held
 * in mainScript, and drops it when that reference is empty.
 */
#include "game/enemies/SummonerAnimator.h"

#include "engine/core/TypeBuilder.h"
#include "game/enemies/LinhSummoner.h"

namespace game {

LN_DEFINE_TYPE(SummonerAnimator)

void SummonerAnimator::Describe(ln::TypeBuilder<SummonerAnimator>& t) {
    t.Field("mainScript", &SummonerAnimator::mainScript).Message("AnimEventAttack", &SummonerAnimator::AnimEventAttack);
}

void SummonerAnimator::AnimEventAttack() {
    if (LinhSummoner* summoner = mainScript.get()) summoner->AnimEventAttack();
}

}  // namespace game
