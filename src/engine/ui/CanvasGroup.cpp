/*
 * Registers the group's two fields with the type system; Canvas::Visit applies their values.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/TypeBuilder.h"

namespace ln {

LN_DEFINE_TYPE(CanvasGroup)
void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& t) { t.Field("alpha", &CanvasGroup::alpha).Field("blocksRaycasts", &CanvasGroup::blocksRaycasts); }

}  // namespace ln
