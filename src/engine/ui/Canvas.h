// A screen-space canvas: the root of a UI tree, drawn over the world in its sort order (higher on
// top). Canvas units are the pixels of the reference resolution (1920 x 1080): the canvas scales
// them to the view by the width ratio, the height ratio, or a blend (matchWidthOrHeight 0 = width,
// 1 = height, in between a geometric blend), so a layout designed at 1920 x 1080 keeps its anchors
// at any size. The canvas's own rectangle covers the view; canvas coordinates have their origin at
// the view's centre, y up.
//
// Each frame (in the Input phase, and again when drawing) the canvas lays out its active tree:
// RectTransforms from their parents' rectangles, each Graphic's matrix and rectangle, and the draw
// order (depth first, in sibling order: later siblings are drawn on top and hit first).
// Panels are shown and hidden through their object's active flag. An element with a SafeArea is
// laid out inside the screen's safe area (a notch's margins).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace ln {

class Graphic;
class Selectable;

class Canvas : public Component, public DrawSource {
    LN_TYPE(Canvas, Component)

public:
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;
    // Menu navigation (up / down / confirm) moves between this canvas's selectables.
    bool navigable = false;

    // Touch targets (elements with a pointer handler) take hits over at least this size, in dp
    // (48 dp is about 9 mm), even when drawn smaller.
    static float minTouchSizeDp;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas's size in canvas units.
    Vec2 size() const;
    UIRect rect() const;
    // The part of rect() inside the screen's safe area (Screen::safeAreaInsets), canvas units.
    UIRect safeRect() const;
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;

    void Layout();
    // The drawn elements in draw order, as of the last layout (valid until the next one).
    const std::vector<Graphic*>& graphics() const { return graphics_; }
    // The interactable selectables in layout order (for navigation).
    const std::vector<Selectable*>& selectables() const { return selectables_; }
    // The topmost raycast target hit at a screen point (null when none).
    Graphic* Raycast(Vec2 screen) const;

    // Enabled root canvases (a canvas inside another is part of its parent), lowest sort order
    // first; among equal orders, the one enabled first.
    static const std::vector<Canvas*>& rootCanvases();

    void OnEnable() override;
    void OnDisable() override;
    void SubmitDraws(DrawList& list, const RenderView& view) override;

private:
    void Visit(Transform& t, const Affine2D& parentMatrix, const UIRect& parentRect, bool isRoot, const UIRect* clip,
               float groupAlpha, bool groupHits);
    bool IsRoot() const;

    std::vector<Graphic*> graphics_;
    std::vector<Selectable*> selectables_;
    std::uint64_t enableOrder_ = 0;
    bool registered_ = false;
};

}  // namespace ln
