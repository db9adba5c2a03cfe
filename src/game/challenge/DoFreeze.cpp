/*
 * Drops the global time scale, waits in real time, then tweens it back to 1. The flag waiting
 * admits one stop at a time, and time keeps the last scale set here, so each later step can tell
 * whether another writer has changed the speed and, if so, let go of it.
 */
#include "game/challenge/DoFreeze.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace game {

LN_DEFINE_TYPE(DoFreeze)
void DoFreeze::Describe(ln::TypeBuilder<DoFreeze>& t) {
    t.Field("waiting", &DoFreeze::waiting).Field("time", &DoFreeze::time).Message("Stop", &DoFreeze::Stop);
}

void DoFreeze::Stop(float duration) {
    // Refused before the scale is touched, because only the routine started below brings the speed
    // back.
    if (waiting || !gameObject().activeInHierarchy()) return;
    waiting = true;
    time = kFrozenScale;
    ln::Time::SetTimeScale(time);
    StartRoutine(Freeze(duration));
}

bool DoFreeze::StillOurs() const { return std::fabs(ln::Time::timeScale() - time) < 1e-6f; }

ln::Routine DoFreeze::Freeze(float duration) {
    co_await ln::WaitForSecondsRealtime(duration);
    if (!StillOurs()) {
        waiting = false;
        co_return;
    }
    // Real time, so the recovery takes 0.1 s however slow the game runs meanwhile.
    ln::Tweens::Value(kFrozenScale, 1.0f, kRecoverTime,
                      [this](float v) {
                          if (!waiting) return;
                          if (!StillOurs()) {
                              waiting = false;
                              return;
                          }
                          // Stored with each step, so the next StillOurs compares with the eased
                          // value and not with the frozen one.
                          time = v;
                          ln::Time::SetTimeScale(v);
                      })
        .SetUpdate(true)
        .SetTarget(this)
        .OnComplete([this] { waiting = false; });
}

}  // namespace game
