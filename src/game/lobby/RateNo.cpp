/*
 * Registers RateNo with the engine; it adds no fields or messages.
 */
#include "game/lobby/RateNo.h"

#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(RateNo)

void RateNo::Describe(ln::TypeBuilder<RateNo>&) {}

}  // namespace game
