// Sits on the gunner's animation child and relays the events of its attack animation to the
// gunner: "Ban" (the shot), "nap" (the reload) and "DemonAttack" (the shot of the second kind).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class LinhGacSung;

class LinhGacSungAnimation : public ln::Behaviour {
    LN_TYPE(LinhGacSungAnimation, ln::Behaviour)

public:
    ln::Ref<LinhGacSung> mainScript;

    void Ban();
    void nap();
    void DemonAttack();
};

}  // namespace game
