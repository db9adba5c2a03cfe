// The chasing death wall: a tall trigger that kills the ninja it reaches (NinjaDiesKillZone:
// falling out, through the shield). It never lets him get away: when he is more than 30 units
// ahead of it, it is put 25 units behind him 0.5 s later; after his death it is put 25 units
// behind him (at his checkpoint by then) 5 s later. playerDie is set while such a reposition is
// pending. Its advance is TrapWallDeadMover's.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/traps/hazards/TrapBase.h"

namespace game {

class TrapWallDead : public TrapBase {
    LN_TYPE(TrapWallDead, TrapBase)

public:
    static constexpr float kOutrunDistance = 30.0f;  // farther than this and it catches up
    static constexpr float kOutrunDelay = 0.5f;      // seconds
    static constexpr float kDeathDelay = 5.0f;       // seconds after his death
    static constexpr float kBehind = 25.0f;          // where it is put: this far behind him

    ln::Ref<NinjaMovementScript> ninja;  // the ninja (the one tagged "Player" when left empty)
    bool playerDie = false;              // a reposition is pending

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(ln::Collider2D& other) override;

    ln::Routine ResetPos(float delay);
};

}  // namespace game
