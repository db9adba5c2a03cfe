// The spear soldier a TrapLong releases beside the held ninja: when he is first switched on he
// finds the ninja and, 0.3 s later (Hehe), the cage cue DamBayLong plays; the strike frame of his
// attack animation raises Xien: blood at the spear tip dauGiao and the impale on the ninja (which
// the ninja ignores while shielded or dashing).
//
// Object: this behaviour and the Animator (its attack clip raises "Xien") on the same object.
#pragma once

#include "engine/core/Object.h"
#include "game/traps/hazards/TrapBase.h"

namespace ln {
class Transform;
}

namespace game {

class TrapLongLinh : public TrapBase {
    LN_TYPE(TrapLongLinh, TrapBase)

public:
    // From being switched on to the cage cue, seconds.
    static constexpr float kCueDelay = 0.3f;

    ln::Ref<ln::Transform> dauGiao;            // the spear tip
    ln::Ref<NinjaMovementScript> playerScript; // found at set-up

    void Start() override;

    void Hehe();
    // Animation event of the strike frame.
    void Xien();

private:
    void FindPlayer();
};

}  // namespace game
