// A screen-space canvas: the root of a UI tree, drawn over the world in its sort order (higher on
// top). Canvas units are the pixels of the reference resolution (1920 x 1080): the canvas scales
// them to the view by the width ratio, the height ratio, or a blend (matchWidthOrHeight 0 = width,
// 1 = height, in between a geometric blend), so a layout designed at 1920 x 1080 keeps its anchors
// at any size. The canvas's own rectangle covers the view; canvas coordinates have their origin at
// the view's centre, y up.
//
// Each frame (in the Input phase, and again when drawing) the canvas lays out its active tree:
// RectTransforms from their parents' rectangles, each Graphic's matrix and rectangle, and the draw
// order (depth first, in sibling order: later siblings are drawn on top and hit first). A layout
// is done only when something it reads changed since the last one: the screen (size, density,
// safe area), the canvas's scaling, an element's rectangle (its RectTransform's values or its
// Transform), an object's active flag or its children, a component added, removed, enabled or
// disabled, a group's alpha or raycast blocking, a selectable's interactable state. Otherwise the
// last layout stands and only the pointer handlers' visuals (tints, slider fills, check marks,
// the joystick's handle) are brought up to date, as a layout does first for each object.
// Panels are shown and hidden through their object's active flag. An element with a SafeArea is
// laid out inside the screen's safe area (a notch's margins).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace ln {

class CanvasGroup;
class Graphic;
class PointerHandler;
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

    // Lays the tree out when something changed since the last layout (see above).
    void Layout();
    // Full layouts done so far by every canvas (tests and benchmarks).
    static std::uint64_t layoutPasses();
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
    // What the last layout read, in the order it read it, so the next one can tell whether
    // anything changed: per laid-out object, per component.
    struct Inputs {
        int screenWidth = 0, screenHeight = 0;
        float dpScale = 0;
        ScreenInsets safeArea;
        Vec2 referenceResolution;
        float matchWidthOrHeight = 0;
        float minTouchSizeDp = 0;
        bool operator==(const Inputs&) const = default;
    };
    struct LaidObject {
        ObjectHandle object;
        Transform* transform = nullptr;
        std::uint32_t localVersion = 0;  // after the layout wrote its position
        RectTransform* rect = nullptr;   // its values as the layout used them:
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        std::uint32_t firstComponent = 0, componentCount = 0;
    };
    struct LaidComponent {
        ObjectHandle handle;
        bool enabled = false;
        PointerHandler* handler = nullptr;  // its visuals are updated before the object's children
        Selectable* selectable = nullptr;
        bool interactable = false;
        const CanvasGroup* group = nullptr;
        float alpha = 1.0f;
        bool blocksRaycasts = true;
    };
    Inputs CurrentInputs() const;
    // Compares the tree below t with what the last layout read (updating the pointer handlers'
    // visuals on the way, in layout order); false at the first difference.
    bool Unchanged(const Transform& t, std::size_t& index);

    std::vector<Graphic*> graphics_;
    std::vector<Selectable*> selectables_;
    Inputs inputs_;
    std::vector<LaidObject> laidObjects_;
    std::vector<LaidComponent> laidComponents_;
    bool laidOut_ = false;
    std::uint64_t enableOrder_ = 0;
    bool registered_ = false;
};

}  // namespace ln
