/*
 * Sends both a pointer click and a menu confirm through Submit, so both obey the interactable
 * check.
 */
#include "engine/ui/Button.h"

#include "engine/core/TypeBuilder.h"

namespace ln {

LN_DEFINE_TYPE(Button)
void Button::Describe(TypeBuilder<Button>& t) { t.Field("onClick", &Button::onClick); }

void Button::OnPointerClick(const PointerEventData&) { Submit(); }

void Button::Submit() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace ln
