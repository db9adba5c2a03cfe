/*
 * Registers the safe-area component as a type without fields.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/TypeBuilder.h"

namespace ln {

LN_DEFINE_TYPE(SafeArea)
void SafeArea::Describe(TypeBuilder<SafeArea>&) {}

}  // namespace ln
