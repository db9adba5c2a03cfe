/*
 * Keeps a constrained value and converts between it, a 0..1 fraction and a point on the rectangle.
 * A press or drag becomes a fraction in FollowPointer and goes through SetNormalizedValue to
 * SetValue, which stores it, moves the anchors and only then fires the event. UpdateVisuals
 * derives the anchors from the value, so it can be called again at any time.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace ln {

LN_DEFINE_TYPE(Slider)
void Slider::Describe(TypeBuilder<Slider>& t) {
    t.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Property("value", &Slider::value, &Slider::SetValue);
}

float Slider::Constrain(float v) const {
    // Sorting the ends lets minValue be the larger one; normalizedValue copes too, as 7.5 between
    // 10 and 0 gives -2.5 / -10 = 0.25.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float v) {
    v = Constrain(v);
    // Compared after constraining, so dragging on past an end fires no further events.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Constrain(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::FollowPointer(const PointerEventData& e) {
    if (!IsInteractable()) return;
    const Graphic* g = GetComponent<Graphic>();
    Canvas* canvas = e.canvas;
    if (!g || !canvas) return;
    // Undoing the graphic's matrix puts the point in its own space, so a turned or scaled slider
    // still follows the pointer along its length.
    const Vec3 local = g->canvasMatrix().Inverse().Apply(Vec3(canvas->ScreenToCanvas(e.position)));
    const UIRect& r = g->rect();
    float t = 0;
    // With r.x -100 and width 200, a local x of 50 gives 0.75 left to right and 0.25 right to
    // left. Points outside the rectangle are clamped later by SetNormalizedValue.
    switch (direction) {
        case SliderDirection::LeftToRight: t = r.width > 0 ? (local.x - r.x) / r.width : 0; break;
        case SliderDirection::RightToLeft: t = r.width > 0 ? 1.0f - (local.x - r.x) / r.width : 0; break;
        case SliderDirection::BottomToTop: t = r.height > 0 ? (local.y - r.y) / r.height : 0; break;
        case SliderDirection::TopToBottom: t = r.height > 0 ? 1.0f - (local.y - r.y) / r.height : 0; break;
    }
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    FollowPointer(e);
}

void Slider::OnDrag(const PointerEventData& e) { FollowPointer(e); }

void Slider::UpdateVisuals() {
    Selectable::UpdateVisuals();
    const float t = normalizedValue();
    const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    // Only anchors along the slider's axis are written; those across it keep their set-up.
    auto set = [axis](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (RectTransform* f = fillRect.get()) {
        set(f->anchorMin, reversed ? 1.0f - t : 0.0f);
        set(f->anchorMax, reversed ? 1.0f : t);
    }
    if (RectTransform* h = handleRect.get()) {
        set(h->anchorMin, reversed ? 1.0f - t : t);
        set(h->anchorMax, reversed ? 1.0f - t : t);
    }
}

}  // namespace ln
