// The base of interactive UI elements (Button, Toggle, Slider): the interactable flag and the
// colour tint of its target graphic by state — normal, highlighted (a pointer over it, or
// selected by menu navigation), pressed (held by at least one pointer), disabled (not
// interactable). A non-interactable element still takes its pointer hits (nothing under it
// receives them) but does nothing with them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace ln {

class Selectable : public Component, public PointerHandler {
    LN_TYPE(Selectable, Component)

public:
    bool interactable = true;
    // The graphic tinted by state (null: the Graphic on this object).
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Interactable, enabled and active in the hierarchy.
    bool IsInteractable() const;
    bool isPressed() const { return pressCount_ > 0; }
    bool isHighlighted() const { return hoverCount_ > 0; }
    bool isSelected() const { return selected_; }
    void SetSelected(bool s) { selected_ = s; }
    Color currentTint() const;

    // Menu navigation's confirm (a click for a button, a flip for a toggle).
    virtual void Submit() {}

    void OnPointerDown(const PointerEventData&) override { ++pressCount_; }
    void OnPointerUp(const PointerEventData&) override {
        if (pressCount_ > 0) --pressCount_;
    }
    void OnPointerEnter(const PointerEventData&) override { ++hoverCount_; }
    void OnPointerExit(const PointerEventData&) override {
        if (hoverCount_ > 0) --hoverCount_;
    }
    void UpdateVisuals() override;
    void OnDisable() override {
        pressCount_ = hoverCount_ = 0;
        selected_ = false;
    }

private:
    int pressCount_ = 0;
    int hoverCount_ = 0;
    bool selected_ = false;
};

}  // namespace ln
