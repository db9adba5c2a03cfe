/*
 * Starts one endless tween at set-up and leaves the motion to it.
 */
#include "game/traps/scenery/AutoUpDown.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace game {

LN_DEFINE_TYPE(AutoUpDown)

void AutoUpDown::Describe(ln::TypeBuilder<AutoUpDown>& t) { t.Field("pos", &AutoUpDown::pos).Field("time", &AutoUpDown::time); }

void AutoUpDown::Start() {
    // Yoyo plays every second leg backward, so the object glides home instead of jumping there.
    ln::Tweens::LocalMove(transform(), pos, time).SetEase(ln::Ease::InOutSine).SetLoops(-1, ln::LoopType::Yoyo);
}

}  // namespace game
