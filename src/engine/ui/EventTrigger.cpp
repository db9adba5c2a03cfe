/*
 * Registers the five listener lists as named fields; the press count is left out, so it stays
 * runtime state that only pointer events and disabling change.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/TypeBuilder.h"

namespace ln {

LN_DEFINE_TYPE(EventTrigger)
void EventTrigger::Describe(TypeBuilder<EventTrigger>& t) {
    t.Field("pointerDown", &EventTrigger::pointerDown)
        .Field("pointerUp", &EventTrigger::pointerUp)
        .Field("pointerEnter", &EventTrigger::pointerEnter)
        .Field("pointerExit", &EventTrigger::pointerExit)
        .Field("pointerClick", &EventTrigger::pointerClick);
}

}  // namespace ln
