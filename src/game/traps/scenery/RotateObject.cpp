/*
 * Imitates a turn about the vertical axis by driving the x scale from a running angle. Start has
 * to capture the base width before Update scales from it.
 */
#include "game/traps/scenery/RotateObject.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(RotateObject)

void RotateObject::Describe(ln::TypeBuilder<RotateObject>& t) { t.Field("rotate", &RotateObject::rotate); }

void RotateObject::Start() {
    rotate = true;
    baseScaleX_ = transform().localScale().x;
}

void RotateObject::Update() {
    if (!rotate) return;
    // Wrapping at 360 keeps the float small, and so precise, however long it runs.
    angle_ = std::fmod(angle_ + kDegreesPerSecond * ln::Time::deltaTime(), 360.0f);
    const ln::Vec3 s = transform().localScale();
    // A base scale of 2 becomes 1 at 60 degrees; between 90 and 270 it is negative and the art
    // shows mirrored.
    transform().SetLocalScale({baseScaleX_ * std::cos(angle_ * ln::Mathf::Deg2Rad), s.y, s.z});
}

}  // namespace game
