// A falling piece of a Trap2 (a rock or a log): a dynamic body with a solid collider (tagged
// "TrapRock", so it kills the ninja it lands on) and its falling sound. When it lands on a kill
// zone its collider turns into a trigger, so it falls on through the bottom of the level; its
// sound stops and it is removed 1 s later.
#pragma once

#include "engine/core/Object.h"
#include "game/traps/hazards/TrapBase.h"

namespace game {

class Trap2Childrent : public TrapBase {
    LN_TYPE(Trap2Childrent, TrapBase)

public:
    // Seconds a piece falls on through a kill zone before it is removed.
    static constexpr float kRemoveDelay = 1.0f;

    ln::Ref<ln::AudioSource> trap2Sound;

    void OnCollisionEnter2D(const ln::Collision2D& collision) override;
};

}  // namespace game
