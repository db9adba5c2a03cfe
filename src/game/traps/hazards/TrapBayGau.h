// The bear trap: steel jaws on the ground that snap shut on the ninja's leg and hold him for
// timeHold seconds (3 or less: the level run's bear-trap cue), then break open; a shield or a
// fully upgraded dash breaks them as they spring. While they hold him they follow his x; if he
// dies in them they break at once. A broken trap is removed 3 s later.
//
// Steps (see HoldingTrap for breaking):
//   set-up: its own state machine; not holding;
//   the ninja's collider enters: the collider off, the ninja taken from it, "Hit", DamBayGau;
//     without a ninja controller: break, removed 3 s later;
//     shield or the full dash: break, moved to his x, removed 3 s later (he is not held);
//     otherwise: "TrapHold" timeHold to him, the routine TrapBreak, holding;
//   every frame while holding: he is dying: break; else the trap moves to his x;
//   TrapBreak: timeHold seconds, break, removed 3 s later.
#pragma once

#include "engine/core/Routine.h"
#include "game/traps/hazards/HoldingTrap.h"

namespace game {

class TrapBayGau : public HoldingTrap {
    LN_TYPE(TrapBayGau, HoldingTrap)

public:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(ln::Collider2D& other) override;

    ln::Routine TrapBreak();
};

}  // namespace game
