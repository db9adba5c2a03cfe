// Falling ice: when the ninja enters the trap's trigger zone (a child with TriggerBangRoi), seven
// ice shards fall one after another, 1.2 s apart (the first at once), from above the top-right
// corner of the camera's view toward points on the ground 5 to 14 units ahead of where he was when
// he entered. The shards come from a pool of maxPool copies of iceEffTemplate, made children of the
// trap and switched off at set-up, and are used in turn (a pool smaller than seven reuses shards
// that may still be flying).
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/traps/hazards/TrapBase.h"

namespace ln {
class Transform;
}

namespace game {

class IceEffMoveScript;

class BangRoi : public TrapBase {
    LN_TYPE(BangRoi, TrapBase)

public:
    static constexpr int kShards = 7;            // shards per trigger
    static constexpr float kWait = 1.2f;         // seconds between two shards
    static constexpr int kAheadMin = 5;          // the aim: this many whole units ahead of the ninja...
    static constexpr int kAheadMax = 14;         // ...up to this many (both included)
    static constexpr float kStartViewX = 1.0f;   // the start: x of the view's right edge...
    static constexpr float kStartViewY = 0.7f;   // ...y of the view point (0.7, 1)...
    static constexpr float kStartAbove = 5.0f;   // ...plus this much

    ln::Ref<ln::GameObject> iceEffTemplate;          // one shard (switched off in the prefab)
    int maxPool = kShards;                           // shards in the pool
    std::vector<ln::Ref<ln::GameObject>> iceEffList; // the pool, made at set-up
    ln::Ref<ln::Transform> player;                   // the ninja
    ln::Vec3 targetRotate{};                         // aim point of the current shard
    ln::Vec3 posPlayer{};                            // the ninja's position when the trap was sprung
    float waitTime = kWait;                          // the wait between shards, seconds
    int index = 0;                                   // next pool slot

    void Awake() override;

    // Called by the trigger zone (TriggerBangRoi) when the ninja enters it.
    void OnEnterTrigger();
    ln::Routine EnterTrigger();
    void PlayEff();
    // The next shard of the pool, in turn (null for an empty pool).
    IceEffMoveScript* GetIceEff();
    // Where a shard starts: above the top-right corner of the camera's view.
    ln::Vec3 RandomPosBangRoi() const;
};

}  // namespace game
