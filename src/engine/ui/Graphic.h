// The base of every drawn UI element (Image, Text): a colour and whether it takes pointer hits.
// The canvas lays it out and draws it in the order of the hierarchy (later siblings on top).
// A Selectable on the same object tints it (normal, highlighted, pressed, disabled).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace ln {

class DrawList;
class Canvas;

class Graphic : public Component {
    LN_TYPE(Graphic, Component)

public:
    Color color = Color::white();
    // Takes pointer hits: the topmost raycast target under a pointer receives it, and nothing
    // under it does.
    bool raycastTarget = true;
    // Extra hit area around the drawn rectangle, canvas units on each side.
    float hitPadding = 0.0f;

    // Layout results of the last canvas pass.
    const UIRect& rect() const { return rect_; }
    // Element-local -> canvas units (canvas origin at the screen centre, y up).
    const Affine2D& canvasMatrix() const { return canvasMatrix_; }
    Canvas* canvas() const { return canvas_; }
    // The colour the element is drawn with (colour x the selectable's tint, its alpha x the alpha of
    // the canvas groups above it).
    Color drawColor() const {
        return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * groupAlpha_};
    }
    void SetTint(Color tint) { tint_ = tint; }

    // Whether a canvas point hits this element (rectangle, padding and minimum touch size), and
    // is inside the masks (RectMask2D) above it. Elements under a CanvasGroup that does not block
    // raycasts are never hit.
    bool HitTest(Vec2 canvasPoint) const;
    // The canvas-space rectangle masks clip this element to (when clipped()).
    bool clipped() const { return clipped_; }
    const UIRect& clipRect() const { return clip_; }

    // Appends the element's draw items; localToTarget maps element-local units to target pixels,
    // pixelsPerUnit is target pixels per canvas unit.
    virtual void SubmitUI(DrawList& list, const Affine2D& localToTarget, float pixelsPerUnit) = 0;

private:
    friend class Canvas;
    UIRect rect_;
    Affine2D canvasMatrix_;
    Canvas* canvas_ = nullptr;
    Color tint_ = Color::white();
    float groupAlpha_ = 1.0f;  // set by the canvas from the CanvasGroups above
    bool groupHits_ = true;    // no CanvasGroup above turns pointer hits off
    float minHitSize_ = 0.0f;  // canvas units; set by the canvas for touch targets
    bool clipped_ = false;
    UIRect clip_;
};

}  // namespace ln
