/*
 * Picks the tint for the current state and hands it to the graphic. The state is worked out on
 * each call from the flags and pointer counts, so nothing has to be notified when one of them
 * changes.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace ln {

LN_DEFINE_TYPE(Selectable)
void Selectable::Describe(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("selectedColor", &Selectable::selectedColor)
        .Field("disabledColor", &Selectable::disabledColor);
}

bool Selectable::IsInteractable() const { return interactable && enabled() && gameObject().activeInHierarchy(); }

// The order of the tests is the priority: an element that is both pressed and hovered shows
// pressedColor, and one that cannot be used shows disabledColor whatever else holds.
Color Selectable::currentTint() const {
    if (!IsInteractable()) return disabledColor;
    if (isPressed()) return pressedColor;
    if (isHighlighted()) return highlightedColor;
    if (selected_) return selectedColor;
    return normalColor;
}

void Selectable::UpdateVisuals() {
    Graphic* g = targetGraphic.get();
    if (!g) g = GetComponent<Graphic>();
    if (g) g->SetTint(currentTint());
}

}  // namespace ln
