// Sits on the animation child of a soldier and relays the strike event of the base soldiers' (and the wolf's) attack animation
// ("AnimEventAttack", raised at the strike frame) to the soldier behaviour.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class EnemyBase;

class EnemyAnimator : public ln::Behaviour {
    LN_TYPE(EnemyAnimator, ln::Behaviour)

public:
    ln::Ref<EnemyBase> mainScript;

    void AnimEventAttack();
};

}  // namespace game
