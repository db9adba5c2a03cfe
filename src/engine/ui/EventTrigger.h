// Pointer events of a UI element as listener lists: the level HUD's buttons act on press and on
// release through it (jump on pointerDown, the checkpoint charge on pointerDown / pointerUp).
// Fires for any pointer, also while a Button beside it is not interactable; each finger fires its
// own down and up.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIEvent.h"

namespace ln {

class EventTrigger : public Component, public PointerHandler {
    LN_TYPE(EventTrigger, Component)

public:
    UIEvent<> pointerDown;
    UIEvent<> pointerUp;
    UIEvent<> pointerEnter;
    UIEvent<> pointerExit;
    UIEvent<> pointerClick;

    // Held by at least one pointer (a finger on the jump button).
    bool isPressed() const { return pressCount_ > 0; }

    void OnPointerDown(const PointerEventData&) override {
        ++pressCount_;
        pointerDown.Invoke();
    }
    void OnPointerUp(const PointerEventData&) override {
        if (pressCount_ > 0) --pressCount_;
        pointerUp.Invoke();
    }
    void OnPointerEnter(const PointerEventData&) override { pointerEnter.Invoke(); }
    void OnPointerExit(const PointerEventData&) override { pointerExit.Invoke(); }
    void OnPointerClick(const PointerEventData&) override { pointerClick.Invoke(); }
    void OnDisable() override { pressCount_ = 0; }

private:
    int pressCount_ = 0;
};

}  // namespace ln
