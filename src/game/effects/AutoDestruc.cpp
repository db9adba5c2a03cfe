/*
 * Schedules the object's destruction from Start, so the one-second count begins there and not when
 * the object is created.
 */
#include "game/effects/AutoDestruc.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

namespace {
constexpr float kLifetime = 1.0f;  // seconds
}

LN_DEFINE_TYPE(AutoDestruc)
void AutoDestruc::Describe(ln::TypeBuilder<AutoDestruc>&) {}

void AutoDestruc::Start() { ln::Destroy(&gameObject(), kLifetime); }

}  // namespace game
