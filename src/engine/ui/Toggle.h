// A toggle: a click flips isOn and fires onValueChanged(isOn); its check-mark graphic is shown
// while on.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace ln {

class Toggle : public Selectable {
    LN_TYPE(Toggle, Selectable)

public:
    bool isOn = false;
    Ref<Graphic> graphic;  // the check mark
    UIEvent<bool> onValueChanged;

    // Sets the state; fires onValueChanged when it changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn = on; }

    void OnPointerClick(const PointerEventData&) override;
    void Submit() override;
    void UpdateVisuals() override;
};

}  // namespace ln
