// Sits on the bomb thrower's animation child and relays the release frame ("Nem") of its throw
// animation to the thrower.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class LinhNemBom;

class LinhNemBomAnimator : public ln::Behaviour {
    LN_TYPE(LinhNemBomAnimator, ln::Behaviour)

public:
    ln::Ref<LinhNemBom> mainScript;

    void Nem();
};

}  // namespace game
