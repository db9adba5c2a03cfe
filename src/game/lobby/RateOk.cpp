/*
 * Registers RateOk with the engine; it adds no fields or messages.
 */
#include "game/lobby/RateOk.h"

#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(RateOk)

void RateOk::Describe(ln::TypeBuilder<RateOk>&) {}

}  // namespace game
