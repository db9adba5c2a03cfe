// A button: onClick fires when a pointer that went down on it is released over it, while it is
// interactable (a disabled button ignores clicks). For act-on-press controls (the level HUD's
// jump, dash, ...), put an EventTrigger beside it.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace ln {

class Button : public Selectable {
    LN_TYPE(Button, Selectable)

public:
    UIEvent<> onClick;

    void OnPointerClick(const PointerEventData&) override;
    void Submit() override;
};

}  // namespace ln
