// The cage trap: a trip plate that, sprung once, holds the ninja for timeHold seconds (more than
// 3: the level run's cage cue) and releases either the spear soldier enemyBay (TrapLongLinh,
// who impales the held ninja) or, without one, the cage CaiLong that drops over him
// (TrapLongCaiLong). A shield or a fully upgraded dash breaks it as it springs. The trap's object,
// with the soldier or the cage under it, is removed 5 s after it sprang.
//
// Steps (see HoldingTrap for breaking):
//   set-up: its own state machine; not holding, not used;
//   the ninja's collider enters while unused: used; the collider off; the ninja's transform;
//     DamBayGau; his controller; "Hit";
//     without a ninja controller: nothing more (the trap stays, used);
//     shield or the full dash: break, moved to his x, removed 3 s later;
//     otherwise: "TrapHold" timeHold to him, holding, enemyBay switched on if set, else CaiLong;
//     removed 5 s later;
//   every frame while holding: he is dying: break, and TrapBreak 0.5 s later; else the trap moves
//     to his x;
//   TrapBreak: break, removed 3 s later.
#pragma once

#include "engine/core/Object.h"
#include "game/traps/hazards/HoldingTrap.h"

namespace game {

class TrapLong : public HoldingTrap {
    LN_TYPE(TrapLong, HoldingTrap)

public:
    // The sprung trap is removed this long after it sprang, seconds.
    static constexpr float kRemoveAfterSpring = 5.0f;
    // TrapBreak follows a death in the cage by this long, seconds.
    static constexpr float kBreakAfterDeath = 0.5f;

    ln::Ref<ln::GameObject> CaiLong;   // the cage that drops (switched off in the prefab)
    ln::Ref<ln::GameObject> enemyBay;  // the spear soldier released instead (optional)
    bool used = false;                 // sprung

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(ln::Collider2D& other) override;

    // Scheduled by name after a death in the cage.
    void TrapBreak();
};

}  // namespace game
