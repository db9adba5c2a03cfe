// Sits on the animation child of a soldier and relays the strike event of the dash soldier's slash
// ("Chem", raised at the strike frame) to the soldier behaviour.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class LinhDash;

class LinhDashAnimator : public ln::Behaviour {
    LN_TYPE(LinhDashAnimator, ln::Behaviour)

public:
    ln::Ref<LinhDash> mainScript;

    void Chem();
};

}  // namespace game
