// On the ninja's sprite root: one visual per hero, in SkinHero order. At set-up it switches on the
// equipped hero's visual and hands the ninja its animation state machine and its kill-all effect.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/GameEnums.h"

namespace ln {
class Animator;
class AnimatorController;
class ParticleSystem;
}  // namespace ln

namespace game {

class NinjaSkin : public ln::Behaviour {
    LN_TYPE(NinjaSkin, ln::Behaviour)

public:
    std::vector<ln::Ref<ln::GameObject>> skinList;  // LEO, ALENA, CORY, MIAH
    SkinHero skinName = SkinHero::LEO;              // the equipped hero
    bool isDie = false;                             // use dieController instead of the hero's own
    const ln::AnimatorController* dieController = nullptr;
    ln::Ref<ln::Animator> ninjaAnim;                // the active hero's state machine
    std::vector<ln::Ref<ln::ParticleSystem>> skillKillAllHeroNormalVfx;  // one per hero

    // "SkinHeroUsed", or LEO when it was never written.
    SkinHero GetPlayerSkinName() const;
    // Shows only the equipped hero's visual and returns its state machine (a hero outside the
    // list shows none and returns the previous one).
    ln::Animator* GetSkinAnimator();
    // The equipped hero's kill-all effect (null for a hero outside the list).
    ln::ParticleSystem* GetPartcleSystemKillAllSkill();
};

}  // namespace game
