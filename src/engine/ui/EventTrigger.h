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

    void OnPointerDown(const PointerEventData&) override { pointerDown.Invoke(); }
    void OnPointerUp(const PointerEventData&) override { pointerUp.Invoke(); }
    void OnPointerEnter(const PointerEventData&) override { pointerEnter.Invoke(); }
    void OnPointerExit(const PointerEventData&) override { pointerExit.Invoke(); }
    void OnPointerClick(const PointerEventData&) override { pointerClick.Invoke(); }
};

}  // namespace ln
