/*
 * Registers the mask as a type that has no fields of its own.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/TypeBuilder.h"

namespace ln {

LN_DEFINE_TYPE(RectMask2D)
void RectMask2D::Describe(TypeBuilder<RectMask2D>&) {}

}  // namespace ln
