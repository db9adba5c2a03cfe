// A slider: a value between minValue and maxValue (whole numbers optional) set by pressing and
// dragging along its rectangle; onValueChanged(value) fires when the value changes, by pointer
// or by SetValue. The fill rectangle is stretched to the value and the handle placed at it
// (their anchors are set by the slider).
#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace ln {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable {
    LN_TYPE(Slider, Selectable)

public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamps (and rounds with wholeNumbers); fires onValueChanged when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0..1 along the slider.
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(t)); }

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    bool HandlesDrag() const override { return true; }
    void UpdateVisuals() override;

private:
    float Constrain(float v) const;
    void FollowPointer(const PointerEventData& e);
    float value_ = 0.0f;
};

}  // namespace ln
