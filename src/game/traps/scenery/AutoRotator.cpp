/*
 * Advances the rotation by speed times frame time, so the spin does not depend on frame rate; a
 * negative RotationSpeed turns it clockwise.
 */
#include "game/traps/scenery/AutoRotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(AutoRotator)

void AutoRotator::Describe(ln::TypeBuilder<AutoRotator>& t) { t.Field("RotationSpeed", &AutoRotator::RotationSpeed); }

void AutoRotator::Update() { transform().Rotate(RotationSpeed * ln::Time::deltaTime()); }

}  // namespace game
