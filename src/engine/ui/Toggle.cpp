/*
 * Routes clicks and menu confirms through Submit, which flips the state only while the element is
 * interactable.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/TypeBuilder.h"

namespace ln {

LN_DEFINE_TYPE(Toggle)
void Toggle::Describe(TypeBuilder<Toggle>& t) {
    t.Field("isOn", &Toggle::isOn).Field("graphic", &Toggle::graphic).Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    isOn = on;
    // The check mark is updated before listeners run, so they see it matching isOn.
    UpdateVisuals();
    onValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) { Submit(); }

void Toggle::Submit() {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::UpdateVisuals() {
    Selectable::UpdateVisuals();
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn);
}

}  // namespace ln
