// A scroll view: dragging moves its content (a RectTransform, usually a child of the viewport)
// inside the viewport (default: this object's rectangle), horizontally and/or vertically, never
// past the content's edges. With inertia the content glides on after release, slowing by
// decelerationRate per second (unscaled time, so it glides in a paused menu too). Drags that start
// on buttons inside the content scroll it, and those buttons then do not click.
// Put a RectMask2D on the viewport to clip the content to it.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace ln {

class ScrollRect : public Behaviour, public PointerHandler {
    LN_TYPE(ScrollRect, Behaviour)

public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's RectTransform
    bool horizontal = true;
    bool vertical = false;
    bool inertia = true;
    float decelerationRate = 0.135f;
    UIEvent<Vec2> onValueChanged;  // the normalized position, when it changes

    // 0..1 on each axis: 0 shows the content's left / bottom edge, 1 its right / top edge.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    bool HandlesDrag() const override { return true; }
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 anchorRef;  // the content's layout reference point in the viewport's space
        Vec2 minPos;     // the allowed range of content.anchoredPosition
        Vec2 maxPos;
    };
    bool GetBounds(Bounds& b) const;
    void MoveTo(Vec2 anchoredPosition);
    Vec2 CanvasPoint(const PointerEventData& e) const;

    bool dragging_ = false;
    int pointer_ = 0;
    Vec2 startPointer_;
    Vec2 startContent_;
    Vec2 lastPointer_;
    Vec2 velocity_;
};

}  // namespace ln
