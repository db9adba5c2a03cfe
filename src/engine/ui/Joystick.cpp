/*
 * Converts one pointer's position into a clamped axis value and moves the handle to match. Pointer
 * events pass through FollowPointer, Hold goes directly to SetInput, and both end in
 * UpdateVisuals. The pointer that pressed first owns the stick until it lifts or Release clears
 * it.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace ln {

LN_DEFINE_TYPE(Joystick)
void Joystick::Describe(TypeBuilder<Joystick>& t) {
    t.Field("handleRange", &Joystick::handleRange)
        .Field("deadZone", &Joystick::deadZone)
        .Field("axisOptions", &Joystick::axisOptions)
        .Field("background", &Joystick::background)
        .Field("handle", &Joystick::handle);
}

void Joystick::SetInput(Vec2 raw) {
    if (axisOptions == AxisOptions::Horizontal) raw.y = 0;
    if (axisOptions == AxisOptions::Vertical) raw.x = 0;
    // The length is taken after the axis lock, so with Horizontal a raw (0.05, 0.9) falls in a 0.1
    // dead zone and reads 0. Longer input keeps its direction: (3, 4) becomes (0.6, 0.8).
    const float m = raw.Magnitude();
    if (m > 1.0f) raw = raw / m;
    input_ = m < deadZone ? Vec2{} : raw;
    UpdateVisuals();
}

void Joystick::Hold(Vec2 value) {
    held_ = true;
    SetInput(value);
}

void Joystick::Release() {
    held_ = false;
    // Dropping the owner makes later drags of a finger still down have no effect until a new
    // press.
    pointer_ = kNone;
    input_ = {};
    UpdateVisuals();
}

void Joystick::FollowPointer(const PointerEventData& e) {
    RectTransform* bg = background.get();
    if (!bg) bg = GetComponent<RectTransform>();
    Canvas* canvas = e.canvas;
    if (!bg || !canvas) return;
    const Graphic* g = bg->gameObject().GetComponent<Graphic>();
    // The background's local frame: from its graphic's layout matrix, or its rect and transform.
    const Affine2D toLocal = g ? g->canvasMatrix().Inverse() : Affine2D{};
    const Vec3 local = toLocal.Apply(Vec3(canvas->ScreenToCanvas(e.position)));
    const UIRect& r = bg->rect();
    // The minimum radius avoids a division by zero on an empty rectangle.
    const Vec2 radius{std::max(1e-3f, r.width * 0.5f), std::max(1e-3f, r.height * 0.5f)};
    const Vec2 d = Vec2(local.x, local.y) - r.center();
    SetInput({d.x / radius.x, d.y / radius.y});
}

void Joystick::OnPointerDown(const PointerEventData& e) {
    if (pointer_ != kNone) return;  // another finger already owns it
    pointer_ = e.pointerId;
    // A real press takes over from a value set by Hold.
    held_ = false;
    FollowPointer(e);
}

void Joystick::OnDrag(const PointerEventData& e) {
    if (e.pointerId == pointer_) FollowPointer(e);
}

void Joystick::OnPointerUp(const PointerEventData& e) {
    if (e.pointerId != pointer_) return;
    pointer_ = kNone;
    input_ = {};
    UpdateVisuals();
}

void Joystick::UpdateVisuals() {
    RectTransform* h = handle.get();
    if (!h) return;
    RectTransform* bg = background.get();
    if (!bg) bg = GetComponent<RectTransform>();
    const UIRect r = bg ? bg->rect() : UIRect{};
    // With a 200 wide background, input 0.5 and range 1 put the handle 50 units from its anchor.
    h->anchoredPosition = {input_.x * r.width * 0.5f * handleRange, input_.y * r.height * 0.5f * handleRange};
}

}  // namespace ln
