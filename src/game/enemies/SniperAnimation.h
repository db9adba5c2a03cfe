// Sits on the rising dart shooter's animation child and relays the shot ("Shoot") of its shooting
// animation to the shooter.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class SniperV2;

class SniperAnimation : public ln::Behaviour {
    LN_TYPE(SniperAnimation, ln::Behaviour)

public:
    ln::Ref<SniperV2> sniper;

    void Shoot();
};

}  // namespace game
