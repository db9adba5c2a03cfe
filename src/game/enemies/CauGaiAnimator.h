// Sits on the animation child of a soldier and relays the strike event of the minion's swing
// ("Attack", raised at the strike frame) to the soldier behaviour.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class LinhCauGai;

class CauGaiAnimator : public ln::Behaviour {
    LN_TYPE(CauGaiAnimator, ln::Behaviour)

public:
    ln::Ref<LinhCauGai> mainScript;

    void Attack();
};

}  // namespace game
