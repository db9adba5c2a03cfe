#include "game/traps/hazards/TrapWallDeadMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(TrapWallDeadMover)

void TrapWallDeadMover::Describe(ln::TypeBuilder<TrapWallDeadMover>& t) {
    t.Field("speed", &TrapWallDeadMover::speed).Field("stopAt", &TrapWallDeadMover::stopAt).Field("stopped", &TrapWallDeadMover::stopped);
}

// A wall put back behind its end (its reposition behind the ninja) chases again.
void TrapWallDeadMover::FixedUpdate() {
    ln::Vec3 p = transform().position();
    const ln::Transform* end = stopAt.get();
    stopped = end && p.x >= end->position().x;
    if (stopped) return;
    p.x += speed * ln::Time::fixedDeltaTime();
    if (end && p.x > end->position().x) p.x = end->position().x;
    transform().SetPosition(p);
}

}  // namespace game
