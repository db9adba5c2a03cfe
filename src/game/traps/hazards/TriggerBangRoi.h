// The trigger zone of a falling-ice trap (a child of the BangRoi): when the ninja enters it, its
// box collider goes off, so it fires once, and the BangRoi on its parent lets the ice fall.
#pragma once

#include "game/traps/hazards/TrapBase.h"

namespace game {

class TriggerBangRoi : public TrapBase {
    LN_TYPE(TriggerBangRoi, TrapBase)

public:
    void OnTriggerEnter2D(ln::Collider2D& other) override;
};

}  // namespace game
