// The abstract base of the flying boss's state behaviours (and the vampire's: one base serves
// both). On every entry into a state it binds bossScript to the flying boss's controller (the
// BossScript on the parent of the animator's object) and player and rb from the controller that is
// there (BossStateBehaviour). The vampire's controller reference joins bossScript here when the
// vampire is built; in the flying boss's states it stays empty. Concrete states call OnStateEnter
// of this base first.
#pragma once

#include "engine/core/Object.h"
#include "game/bosses/BossStateBehaviour.h"

namespace game {

class BossScript;

class BossState : public BossStateBehaviour {
public:
    ln::Ref<BossScript> bossScript;

    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& state) override;

protected:
    BossState() = default;
    // Moves toward target at speed and faces the ninja.
    void MoveFacingNinja(ln::Vec2 target, float speed);
    // Whether the controller's attack cool-down runs.
    bool CoolingDown() const;
};

}  // namespace game
