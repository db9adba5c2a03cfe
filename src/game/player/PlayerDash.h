// The relay on each hero visual for its animation events: the dash animation leaves afterimages
// (ShowGhost) and the run animation's footsteps reach the ninja (Step).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class Animator;
}

namespace game {

class NinjaMovementScript;

class PlayerDash : public ln::Behaviour {
    LN_TYPE(PlayerDash, ln::Behaviour)

public:
    // Afterimage sprites, each with a state machine whose "Show" trigger plays its fade. They live
    // outside the ninja's hierarchy so they stay where they were left.
    std::vector<ln::Ref<ln::GameObject>> DGhost;
    ln::Ref<NinjaMovementScript> playerScript;
    ln::Ref<ln::Animator> anim;

    // Animation event of the dash: afterimage i appears where the hero is, facing his way.
    void ShowGhost(int i);
    // Animation event of the run: a footstep.
    void Step();
};

}  // namespace game
