// The abstract base of the flying boss's state behaviours and the vampire's: one base serves
// both. On every entry into a state it binds bossScript to the flying boss's controller or
// bossDraculaScript to the vampire's (whichever sits on the parent of the animator's object; the
// other stays empty) and player and rb from that controller (BossStateBehaviour). Concrete states
// call OnStateEnter of this base first.
#pragma once

#include "engine/core/Object.h"
#include "game/bosses/BossStateBehaviour.h"

namespace game {

class BossDracula;
class BossScript;

class BossState : public BossStateBehaviour {
public:
    ln::Ref<BossScript> bossScript;
    ln::Ref<BossDracula> bossDraculaScript;

    void OnStateEnter(ln::Animator& animator, const ln::AnimatorStateInfo& state) override;

protected:
    BossState() = default;
    // Moves toward target at speed and faces the ninja (either boss).
    void MoveFacingNinja(ln::Vec2 target, float speed);
    // Whether the controller's attack cool-down runs.
    bool CoolingDown() const;
};

}  // namespace game
