// Sits on the summoner's animation child and relays the summoning frame ("AnimEventAttack") of
// its summon animation to the summoner.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class LinhSummoner;

class SummonerAnimator : public ln::Behaviour {
    LN_TYPE(SummonerAnimator, ln::Behaviour)

public:
    ln::Ref<LinhSummoner> mainScript;

    void AnimEventAttack();
};

}  // namespace game
