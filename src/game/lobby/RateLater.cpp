/*
 * Registers RateLater with the engine; it adds no fields or messages.
 */
#include "game/lobby/RateLater.h"

#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(RateLater)

void RateLater::Describe(ln::TypeBuilder<RateLater>&) {}

}  // namespace game
