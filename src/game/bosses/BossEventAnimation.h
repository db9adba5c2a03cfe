// Sits on the flying boss's animation object and relays the events of its clips to the boss's
// controller: the claw's strike (Xien) and its effect (ChemFx), the crash's burst (FlyFastSkillFx);
// Roi and GoiQuai mark frames and do nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class BossScript;

class BossEventAnimation : public ln::Behaviour {
    LN_TYPE(BossEventAnimation, ln::Behaviour)

public:
    ln::Ref<BossScript> bossScript;

    void Xien();            // ChemDamage
    void ChemFx();          // XienFx
    void FlyFastSkillFx();  // FallVFX
    void Roi() {}
    void GoiQuai() {}
};

}  // namespace game
