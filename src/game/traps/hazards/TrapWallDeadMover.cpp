#include "game/traps/hazards/TrapWallDeadMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "game/traps/hazards/TrapWallDead.h"

namespace game {

LN_DEFINE_TYPE(TrapWallDeadMover)

void TrapWallDeadMover::Describe(ln::TypeBuilder<TrapWallDeadMover>& t) {
    t.Field("speed", &TrapWallDeadMover::speed).Field("stopAt", &TrapWallDeadMover::stopAt).Field("stopped", &TrapWallDeadMover::stopped);
}

void TrapWallDeadMover::Awake() { wall_ = GetComponent<TrapWallDead>(); }

void TrapWallDeadMover::FixedUpdate() {
    if (stopped) return;
    if (const TrapWallDead* wall = wall_.get(); wall && wall->playerDie) return;
    ln::Vec3 p = transform().position();
    p.x += speed * ln::Time::fixedDeltaTime();
    if (const ln::Transform* end = stopAt.get(); end && p.x >= end->position().x) {
        p.x = end->position().x;
        stopped = true;
    }
    transform().SetPosition(p);
}

}  // namespace game
