/*
 * Holds a reference to a hero's trail object for other code to use and has no behaviour of its
 * own.
 */
#include "game/player/SkeletonPlayerScript.h"

#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(SkeletonPlayerScript)

void SkeletonPlayerScript::Describe(ln::TypeBuilder<SkeletonPlayerScript>& t) {
    t.Field("trailLine", &SkeletonPlayerScript::trailLine);
}

}  // namespace game
