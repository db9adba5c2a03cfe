// The rectangle of a UI element, beside its object's Transform. Laid out from the parent's
// rectangle each frame by the canvas, in canvas units (the reference resolution's pixels):
//   the anchors (0..1 of the parent's rectangle) give an anchor box; the element's size is the box
//   size plus sizeDelta; its pivot (0..1 of its own rectangle) sits at the point of the box given
//   by the pivot, moved by anchoredPosition.
// The layout writes the object's Transform local position; a tween or code that moves the
// Transform instead changes anchoredPosition to match, so either may be used. The Transform's
// rotation and scale turn and scale the element around its pivot.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ln {

struct UIRect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: bottom-left corner
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vec2 size() const { return {width, height}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const UIRect&) const = default;
};

class RectTransform : public Component {
    LN_TYPE(RectTransform, Component)

public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    // The element's rectangle in its own local space (the pivot at the origin), as last laid out.
    const UIRect& rect() const { return rect_; }
    // Lays the element out in its parent's rectangle (given in the parent's local space).
    void Layout(const UIRect& parentRect);

    // Shorthands for common set-ups.
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Anchors stretched over the whole parent, no offset.
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }

private:
    UIRect rect_;
    std::uint32_t writtenVersion_ = 0;
    bool written_ = false;
};

}  // namespace ln
