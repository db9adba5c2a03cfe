/*
 * Registers a behaviour that exposes no fields or messages and adds no logic.
 */
#include "game/player/TransFormer.h"

#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(TransFormer)

void TransFormer::Describe(ln::TypeBuilder<TransFormer>&) {}

}  // namespace game
