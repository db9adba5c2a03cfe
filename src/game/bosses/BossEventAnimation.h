// Sits on the animation object of the flying boss or the vampire's bat and relays the events of
// its clips to the boss's controller: the beast's claw strike (Xien) and its effect (ChemFx), its
// crash's burst (FlyFastSkillFx), the bat's dive strike (BatAttackDamage); Roi and GoiQuai mark
// frames and do nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class BossDracula;
class BossScript;

class BossEventAnimation : public ln::Behaviour {
    LN_TYPE(BossEventAnimation, ln::Behaviour)

public:
    ln::Ref<BossScript> bossScript;
    ln::Ref<BossDracula> bossDraculaScript;

    void Xien();            // ChemDamage
    void ChemFx();          // XienFx
    void FlyFastSkillFx();  // FallVFX
    void BatAttackDamage(); // the vampire's AttackDamage
    void Roi() {}
    void GoiQuai() {}
};

}  // namespace game
