/*
 * Scrolls by changing the content's anchoredPosition within limits worked out afresh from the
 * current rectangles. Dragging, gliding and setting the normalized position all end in MoveTo,
 * which applies the axis locks and limits, updates the Transform and fires the event. A drag
 * belongs to one pointer from its start to its end and leaves behind a velocity, which LateUpdate
 * then uses up. The limits rely on the content having been laid out, since they read the position
 * and rectangles the layout wrote.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Canvas.h"

namespace ln {

LN_DEFINE_TYPE(ScrollRect)
void ScrollRect::Describe(TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Property("normalizedPosition", &ScrollRect::normalizedPosition, &ScrollRect::SetNormalizedPosition);
}

bool ScrollRect::GetBounds(Bounds& b) const {
    const RectTransform* c = content.get();
    const RectTransform* v = viewport.get();
    if (!v) v = GetComponent<RectTransform>();
    if (!c || !v) return false;
    // The content's rectangle in the viewport's space is its pivot (the local position the layout
    // wrote: anchorRef + anchoredPosition) plus its pivot-relative rectangle.
    const Vec3 lp = c->transform().localPosition();
    // This recovers the layout's reference point only while the Transform and anchoredPosition
    // agree, which is why MoveTo writes both.
    b.anchorRef = Vec2(lp.x, lp.y) - c->anchoredPosition;
    const UIRect& cr = c->rect();
    const UIRect& vr = v->rect();
    for (int axis = 0; axis < 2; ++axis) {
        const float cMin = axis == 0 ? cr.x : cr.y, cSize = axis == 0 ? cr.width : cr.height;
        const float vMin = axis == 0 ? vr.x : vr.y, vSize = axis == 0 ? vr.width : vr.height;
        const float ref = axis == 0 ? b.anchorRef.x : b.anchorRef.y;
        // Content edge at the viewport's start: the largest position; at its end: the smallest.
        const float hi = vMin - (ref + cMin);
        // A viewport from -100 to 100 and a content rectangle from -250 to 250 with ref 0 give hi
        // 150 and lo -150. Content that is no larger than the viewport gets lo equal to hi, so it
        // is pinned to the left or bottom edge.
        const float lo = cSize > vSize ? hi - (cSize - vSize) : hi;
        (axis == 0 ? b.minPos.x : b.minPos.y) = lo;
        (axis == 0 ? b.maxPos.x : b.maxPos.y) = hi;
    }
    return true;
}

Vec2 ScrollRect::normalizedPosition() const {
    Bounds b;
    if (!GetBounds(b)) return {};
    const Vec2 p = content->anchoredPosition;
    // The scale runs against the position, because moving the content left reveals its right side:
    // in a range of -150 to 150, position 75 gives 0.25. An empty range gives 0 instead of
    // dividing by zero.
    auto n = [](float pos, float lo, float hi) { return hi > lo ? Mathf::Clamp01((hi - pos) / (hi - lo)) : 0.0f; };
    return {n(p.x, b.minPos.x, b.maxPos.x), n(p.y, b.minPos.y, b.maxPos.y)};
}

void ScrollRect::SetNormalizedPosition(Vec2 t) {
    Bounds b;
    if (!GetBounds(b)) return;
    MoveTo({b.maxPos.x - (b.maxPos.x - b.minPos.x) * Mathf::Clamp01(t.x), b.maxPos.y - (b.maxPos.y - b.minPos.y) * Mathf::Clamp01(t.y)});
}

void ScrollRect::MoveTo(Vec2 p) {
    Bounds b;
    RectTransform* c = content.get();
    if (!c || !GetBounds(b)) return;
    const Vec2 before = c->anchoredPosition;
    // A locked axis ignores the requested value but still passes through the clamp, so it can move
    // if the limits have changed.
    if (!horizontal) p.x = before.x;
    if (!vertical) p.y = before.y;
    const Vec2 clamped{Mathf::Clamp(p.x, b.minPos.x, b.maxPos.x), Mathf::Clamp(p.y, b.minPos.y, b.maxPos.y)};
    // Reaching an edge ends the glide on that axis alone.
    if (clamped.x != p.x) velocity_.x = 0;
    if (clamped.y != p.y) velocity_.y = 0;
    if (clamped == before) return;
    c->anchoredPosition = clamped;
    // Keep the Transform in step so the content shows at once and the next layout agrees.
    c->transform().SetLocalPosition({b.anchorRef.x + clamped.x, b.anchorRef.y + clamped.y, c->transform().localPosition().z});
    onValueChanged.Invoke(normalizedPosition());
}

Vec2 ScrollRect::CanvasPoint(const PointerEventData& e) const { return e.canvas ? e.canvas->ScreenToCanvas(e.position) : e.position; }

void ScrollRect::OnPointerDown(const PointerEventData& e) {
    // Pressed on the view itself (not on an element inside it): the drag starts here.
    OnBeginDrag(e);
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    // The first pointer keeps the drag; a second finger cannot restart it, and the id checks in
    // OnDrag and OnEndDrag ignore its events.
    if (dragging_) return;
    dragging_ = true;
    pointer_ = e.pointerId;
    // From where the finger went down, so the content stays under it once the drag begins.
    PointerEventData at = e;
    at.position = e.pressPosition;
    startPointer_ = CanvasPoint(at);
    lastPointer_ = CanvasPoint(e);
    startContent_ = content ? content->anchoredPosition : Vec2{};
    velocity_ = {};
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!dragging_ || e.pointerId != pointer_) return;
    const Vec2 p = CanvasPoint(e);
    // The floor keeps the division below finite when a frame has no measurable duration.
    const float dt = std::max(1e-4f, Time::unscaledDeltaTime());
    // Averaging with the previous velocity evens out jumps: from rest, two samples of 800 give 400
    // and then 600.
    velocity_ = Vec2::Lerp(velocity_, (p - lastPointer_) / dt, 0.5f);
    lastPointer_ = p;
    // Measured from the start of the drag and not added up step by step, so content held at an
    // edge lines up with the finger again when it comes back.
    MoveTo(startContent_ + (p - startPointer_));
}

void ScrollRect::OnEndDrag(const PointerEventData& e) {
    if (e.pointerId != pointer_) return;
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollRect::OnPointerUp(const PointerEventData& e) { OnEndDrag(e); }

void ScrollRect::LateUpdate() {
    // Below one canvas unit per second the glide counts as finished.
    if (dragging_ || !content || velocity_.SqrMagnitude() < 1.0f) return;
    const float dt = Time::unscaledDeltaTime();
    const Vec2 p = content->anchoredPosition + velocity_ * dt;
    // The rate is the share of speed left after one second, whatever the frame rate: at 0.135, a
    // speed of 1000 drops to 135.
    velocity_ *= std::pow(Mathf::Clamp01(decelerationRate), dt);
    MoveTo(p);
}

}  // namespace ln
