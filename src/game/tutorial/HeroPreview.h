// A hero on a shop's preview stage, played by its in-level animation state machine. With
// `followEquipped` it wears the equipped hero ("SkinHeroUsed") each time it is shown, picking from
// `controllers` (one per hero, in SkinHero order). With `showcase` it loops a short show of the
// hero's moves in place: standing, a run, a jump, a dash and a throw. It answers the animation
// events of the hero's clips (footsteps, dash afterimages) that the level's ninja answers.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace ln {
class Animator;
class AnimatorController;
class AudioSource;
}  // namespace ln

namespace game {

class HeroPreview : public ln::Behaviour {
    LN_TYPE(HeroPreview, ln::Behaviour)

public:
    ln::Ref<ln::Animator> animator;  // the hero's state machine (the one on this object when not set)
    std::vector<const ln::AnimatorController*> controllers;  // LEO, ALENA, CORY, MIAH
    bool followEquipped = false;
    bool showcase = false;
    float hopHeight = 0.6f;              // world units of the showcase's jump
    ln::Ref<ln::AudioSource> stepSound;  // footsteps of the run (optional)

    void Awake() override;
    // Shown: the hero to wear, standing on the ground, and the showcase (started over).
    void OnEnable() override;

    // The run clip's footstep.
    void Step();
    // The dash clip asks for afterimages; the preview leaves none (it dashes in place).
    void ShowGhost(int index);

    ln::Routine Showcase();

private:
    ln::Animator* Anim() const;

    float groundY_ = 0.0f;  // its local height standing
};

}  // namespace game
