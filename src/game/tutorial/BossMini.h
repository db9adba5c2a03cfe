// The tutorial's small boss: a melee soldier (chase, strike) that only shurikens can kill. Each
// hit takes one of its hit points and turns it round on its patrol; a dash through it only draws
// blood. Its death (the base soldier's) starts the tutorial's ending run (TutorialBoss::StartTutorial).
//
// Entry points by name: Hit(p), Hit2(p) (the golden shuriken counts as a plain hit), DashOver().
#pragma once

#include "engine/core/Object.h"
#include "game/enemies/EnemyBase.h"

namespace game {

class TutorialBoss;

class BossMini : public EnemyBase {
    LN_TYPE(BossMini, EnemyBase)

public:
    ln::Ref<ln::GameObject> Gate;          // designer data, not read
    ln::Ref<TutorialBoss> tutorialBoss;    // told when the boss dies

    void Hit(ln::Vec2 p) override;
    void Hit2(ln::Vec2 p) override;
    void DashOver() override;
    void iDied() override;
};

}  // namespace game
