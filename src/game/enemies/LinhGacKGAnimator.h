// Sits on the animation child of a soldier and relays the strike event of the spear guard's thrust
// ("Xien", raised at the strike frame) to the soldier behaviour.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class LinhGacKG;

class LinhGacKGAnimator : public ln::Behaviour {
    LN_TYPE(LinhGacKGAnimator, ln::Behaviour)

public:
    ln::Ref<LinhGacKG> mainScript;

    void Xien();
};

}  // namespace game
