/*
 * Keeps the list of root canvases, converts between screen pixels and canvas units, and turns each
 * root's object tree into flat lists for drawing, hit testing and menu navigation. Layout lets
 * Unchanged compare the tree with the records of the last pass; at a difference Visit rebuilds
 * lists and records from scratch. Unchanged and Visit must walk objects and components in the same
 * order, because records are matched by position. Raycast reads the lists as they stand, while
 * SubmitDraws calls Layout first.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Selectable.h"

namespace ln {
namespace {
std::vector<Canvas*>& roots() {
    static std::vector<Canvas*> list;
    return list;
}
std::uint64_t g_enableCounter = 1;
std::uint64_t g_layoutPasses = 0;

// Insertion sort by sort order, then enabling order: a handful of canvases, nearly always in
// order already, and no temporary buffer (std::stable_sort allocates).
void SortRoots(std::vector<Canvas*>& list, std::uint64_t (*order)(const Canvas*)) {
    for (std::size_t i = 1; i < list.size(); ++i)
        for (std::size_t j = i; j > 0; --j) {
            Canvas* a = list[j - 1];
            Canvas* b = list[j];
            const bool after = a->sortingOrder > b->sortingOrder || (a->sortingOrder == b->sortingOrder && order(a) > order(b));
            if (!after) break;
            std::swap(list[j - 1], list[j]);
        }
}
}  // namespace

float Canvas::minTouchSizeDp = 48.0f;

LN_DEFINE_TYPE(Canvas)
void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("navigable", &Canvas::navigable);
}

float Canvas::scaleFactor() const {
    // The floor of 1 keeps a zero reference side from dividing by zero. A 3840 x 1080 screen with
    // the default reference gives w = 2, h = 1 and, at a match of 0.5, 2^0.5 or about 1.41.
    const float w = static_cast<float>(Screen::width()) / std::max(1.0f, referenceResolution.x);
    const float h = static_cast<float>(Screen::height()) / std::max(1.0f, referenceResolution.y);
    const float m = Mathf::Clamp01(matchWidthOrHeight);
    // A blend in log space: halving one side and doubling the other keeps the scale at 1.
    return std::exp2(std::log2(w) * (1.0f - m) + std::log2(h) * m);
}

Vec2 Canvas::size() const {
    const float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

UIRect Canvas::rect() const {
    const Vec2 sz = size();
    return {-sz.x * 0.5f, -sz.y * 0.5f, sz.x, sz.y};
}

UIRect Canvas::safeRect() const {
    const ScreenInsets in = Screen::safeAreaInsets();
    const float s = scaleFactor();
    const UIRect r = rect();
    // Insets are in screen pixels, so they shrink by the scale: at scale 2 a 100 pixel left inset
    // moves the left edge 50 units in. Insets wider than the view give an empty rectangle, not a
    // negative one.
    const float l = in.left / s, b = in.bottom / s;
    return {r.x + l, r.y + b, std::max(0.0f, r.width - l - in.right / s), std::max(0.0f, r.height - b - in.top / s)};
}

// The inverse of CanvasToScreen: change both together, along with the matrix in SubmitDraws, or
// hits drift away from what is drawn.
Vec2 Canvas::ScreenToCanvas(Vec2 p) const {
    const float s = scaleFactor();
    return {(p.x - static_cast<float>(Screen::width()) * 0.5f) / s, (p.y - static_cast<float>(Screen::height()) * 0.5f) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
    const float s = scaleFactor();
    return {p.x * s + static_cast<float>(Screen::width()) * 0.5f, p.y * s + static_cast<float>(Screen::height()) * 0.5f};
}

bool Canvas::IsRoot() const {
    const Transform* p = transform().parent();
    return !p || !p->gameObject().GetComponentInParent<Canvas>();
}

void Canvas::OnEnable() {
    if (!IsRoot()) return;
    // OnDisable goes by this flag, not by IsRoot, because the object may have been given another
    // parent in the meantime.
    registered_ = true;
    enableOrder_ = g_enableCounter++;
    roots().push_back(this);
    SortRoots(roots(), [](const Canvas* c) { return c->enableOrder_; });
    RegisterOverlayDraw();
}

void Canvas::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    std::erase(roots(), this);
    UnregisterDraw();
    // The lists hold raw pointers into the tree, which may change while the canvas is off;
    // laidOut_ = false makes the next Layout rebuild them.
    graphics_.clear();
    selectables_.clear();
    laidObjects_.clear();
    laidComponents_.clear();
    laidOut_ = false;
}

const std::vector<Canvas*>& Canvas::rootCanvases() {
    // Sort orders may change at run time; keep the list ordered (cheap: a handful of canvases).
    SortRoots(roots(), [](const Canvas* c) { return c->enableOrder_; });
    return roots();
}

std::uint64_t Canvas::layoutPasses() { return g_layoutPasses; }

Canvas::Inputs Canvas::CurrentInputs() const {
    // A screen or canvas-wide value that Visit reads must be listed here; one left out could
    // change without causing a new layout.
    return {Screen::width(), Screen::height(), Screen::dpScale(), Screen::safeAreaInsets(),
            referenceResolution, matchWidthOrHeight, minTouchSizeDp};
}

void Canvas::Layout() {
    const Inputs now = CurrentInputs();
    if (laidOut_ && now == inputs_) {
        std::size_t index = 0;
        // A matching walk that used fewer records than were stored means objects at the end of the
        // tree went away or were hidden, so the count must agree too.
        if (Unchanged(transform(), index) && index == laidObjects_.size()) return;
    }
    ++g_layoutPasses;
    inputs_ = now;
    graphics_.clear();
    selectables_.clear();
    laidObjects_.clear();
    laidComponents_.clear();
    Visit(transform(), Affine2D{}, rect(), true, nullptr, 1.0f, true);
    laidOut_ = true;
}

bool Canvas::Unchanged(const Transform& t, std::size_t& index) {
    if (index >= laidObjects_.size()) return false;
    const LaidObject& o = laidObjects_[index++];
    const GameObject& go = t.gameObject();
    const auto& components = go.components();
    // The same object (a handle is never reused), not moved, with the same components in the same
    // states: the pointers kept for it are good.
    if (o.object != go.handle() || o.localVersion != t.localVersion() || o.componentCount != components.size()) return false;
    const LaidComponent* laid = laidComponents_.data() + o.firstComponent;
    // This must come before the kept pointers are used: matching handles show that the
    // RectTransform, handler, selectable and group behind them are still the recorded ones.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (laid[i].handle != components[i]->handle() || laid[i].enabled != components[i]->enabled()) return false;
    if (const RectTransform* rt = o.rect)
        if (rt->anchorMin != o.anchorMin || rt->anchorMax != o.anchorMax || rt->pivot != o.pivot ||
            rt->anchoredPosition != o.anchoredPosition || rt->sizeDelta != o.sizeDelta)
            return false;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const LaidComponent& c = laid[i];
        if (!c.enabled) continue;
        // Runs before the children are compared, so a child rectangle that a handler moves here is
        // caught further down in the same walk.
        if (c.handler) c.handler->UpdateVisuals();
        if (c.selectable && c.selectable->IsInteractable() != c.interactable) return false;
        if (c.group && (c.group->alpha != c.alpha || c.group->blocksRaycasts != c.blocksRaycasts)) return false;
    }
    // Hidden children are skipped as in Visit, so showing, hiding or reordering siblings appears
    // as a handle or count that does not match.
    for (const Transform* child : t.children())
        if (child->gameObject().activeSelf() && !Unchanged(*child, index)) return false;
    return true;
}

namespace {
// The parent's rectangle (in its local space) cut to the safe area, given on the canvas. The
// parent's matrix only moves and scales UI rectangles here (a turned parent keeps its rectangle).
UIRect InsideSafeArea(const UIRect& parentRect, const Affine2D& parentMatrix, const UIRect& safe) {
    // Two opposite corners carry the safe area into the parent's space; min and max reorder them
    // if a negative scale swaps them. For an unmoved, unscaled parent from x -960 to 960 and a
    // safe area from -900 to 960, the result starts at -900 and is 1860 wide.
    const Affine2D inv = parentMatrix.Inverse();
    const Vec3 p0 = inv.Apply(Vec3(safe.x, safe.y, 0)), p1 = inv.Apply(Vec3(safe.x + safe.width, safe.y + safe.height, 0));
    const float x0 = std::max(parentRect.x, std::min(p0.x, p1.x)), y0 = std::max(parentRect.y, std::min(p0.y, p1.y));
    const float x1 = std::min(parentRect.x + parentRect.width, std::max(p0.x, p1.x));
    const float y1 = std::min(parentRect.y + parentRect.height, std::max(p0.y, p1.y));
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

// groupAlpha and groupHits are passed by value, so a group found here reaches this object and
// everything below it but not its siblings.
void Canvas::Visit(Transform& t, const Affine2D& parentMatrix, const UIRect& parentRect, bool isRoot, const UIRect* clip,
                   float groupAlpha, bool groupHits) {
    GameObject& go = t.gameObject();
    const auto& components = go.components();
    // The object's layout components, told apart by the engine's type table (the first of each
    // kind counts, enabled or not, as a component look-up finds it).
    RectTransform* rt = nullptr;
    const SafeArea* safe = nullptr;
    const RectMask2D* mask = nullptr;
    for (const auto& c : components) {
        const TypeInfo& type = c->GetType();
        if (!rt && type.IsA(RectTransform::StaticType())) rt = static_cast<RectTransform*>(c.get());
        else if (!safe && type.IsA(SafeArea::StaticType())) safe = static_cast<const SafeArea*>(c.get());
        else if (!mask && type.IsA(RectMask2D::StaticType())) mask = static_cast<const RectMask2D*>(c.get());
    }
    UIRect r = parentRect;
    Affine2D m;
    if (isRoot) {
        r = rect();
        rt = nullptr;  // the canvas covers the view whatever its own rectangle says
    } else {
        if (rt) {
            // This writes the local position, so it has to come before the matrix below and before
            // localVersion is recorded; an older version number would look like a change at the
            // next Layout.
            rt->Layout(safe && safe->enabled() ? InsideSafeArea(parentRect, parentMatrix, safeRect()) : parentRect);
            r = rt->rect();
        } else {
            const Vec3 lp = t.localPosition();
            // Keeps the parent's rectangle in place: a parent left edge of -960 and a local x of
            // 100 give -1060, which the matrix moves back to -960. Rotation and scale are not
            // undone.
            r.x -= lp.x;
            r.y -= lp.y;
        }
        m = parentMatrix * Affine2D::TRS(t.localPosition(), t.localRotation(), t.localScale());
    }
    LaidObject laid;
    laid.object = go.handle();
    laid.transform = &t;
    laid.localVersion = t.localVersion();
    if (rt) {
        laid.rect = rt;
        laid.anchorMin = rt->anchorMin;
        laid.anchorMax = rt->anchorMax;
        laid.pivot = rt->pivot;
        laid.anchoredPosition = rt->anchoredPosition;
        laid.sizeDelta = rt->sizeDelta;
    }
    laid.firstComponent = static_cast<std::uint32_t>(laidComponents_.size());
    laid.componentCount = static_cast<std::uint32_t>(components.size());
    laidObjects_.push_back(laid);

    bool touchTarget = false;
    for (const auto& c : components) {
        LaidComponent& lc = laidComponents_.emplace_back();
        lc.handle = c->handle();
        lc.enabled = c->enabled();
        const TypeInfo& type = c->GetType();
        lc.handler = AsPointerHandler(*c);
        if (type.IsA(Selectable::StaticType())) lc.selectable = static_cast<Selectable*>(c.get());
        if (type.IsA(CanvasGroup::StaticType())) lc.group = static_cast<const CanvasGroup*>(c.get());
        if (!lc.enabled) continue;
        if (lc.handler) {
            touchTarget = true;
            lc.handler->UpdateVisuals();
        }
        if (lc.selectable) {
            lc.interactable = lc.selectable->IsInteractable();
            if (lc.interactable) selectables_.push_back(lc.selectable);
        }
        if (lc.group) {
            // The raw value is recorded and only the factor is clamped: with an alpha of 1.5, a
            // recorded 1 would never equal the field and every frame would lay out again. Nested
            // groups of 0.5 and 0.5 give 0.25.
            lc.alpha = lc.group->alpha;
            lc.blocksRaycasts = lc.group->blocksRaycasts;
            groupAlpha *= std::clamp(lc.alpha, 0.0f, 1.0f);
            groupHits = groupHits && lc.blocksRaycasts;
        }
    }
    // From dp to pixels to canvas units: 48 dp at a dpScale of 2 is 96 pixels, or 64 units at
    // scale 1.5.
    const float minUnits = touchTarget ? minTouchSizeDp * Screen::dpScale() / scaleFactor() : 0.0f;
    // A second loop, because a group or handler listed after the graphic must still count for it.
    for (const auto& c : components)
        if (c->GetType().IsA(Graphic::StaticType())) {
            auto* g = static_cast<Graphic*>(c.get());
            g->rect_ = r;
            g->canvasMatrix_ = m;
            g->canvas_ = this;
            g->minHitSize_ = minUnits;
            g->clipped_ = clip != nullptr;
            // Copied, because clip may point at a local of a calling Visit that is gone once the
            // walk returns.
            if (clip) g->clip_ = *clip;
            g->groupAlpha_ = groupAlpha;
            g->groupHits_ = groupHits;
            if (g->enabled()) graphics_.push_back(g);
        }
    // A mask clips everything below it to its rectangle (as a canvas-space box).
    UIRect masked;
    const UIRect* childClip = clip;
    if (mask && mask->enabled()) {
        // The object's own graphics were given the outer clip above; the mask affects only its
        // children. A turned mask clips to the upright box around its four corners.
        const Vec2 pts[4] = {r.min(), {r.x + r.width, r.y}, r.max(), {r.x, r.y + r.height}};
        Vec2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
        for (const Vec2& p : pts) {
            const Vec3 q = m.Apply(Vec3(p));
            mn = {std::min(mn.x, q.x), std::min(mn.y, q.y)};
            mx = {std::max(mx.x, q.x), std::max(mx.y, q.y)};
        }
        if (clip) {
            mn = {std::max(mn.x, clip->x), std::max(mn.y, clip->y)};
            mx = {std::min(mx.x, clip->x + clip->width), std::min(mx.y, clip->y + clip->height)};
        }
        masked = {mn.x, mn.y, std::max(0.0f, mx.x - mn.x), std::max(0.0f, mx.y - mn.y)};
        childClip = &masked;
    }
    for (Transform* child : t.children())
        if (child->gameObject().activeSelf()) Visit(*child, m, r, false, childClip, groupAlpha, groupHits);
}

Graphic* Canvas::Raycast(Vec2 screen) const {
    const Vec2 p = ScreenToCanvas(screen);
    for (auto it = graphics_.rbegin(); it != graphics_.rend(); ++it) {
        Graphic* g = *it;
        if (g->raycastTarget && g->HitTest(p)) return g;
    }
    return nullptr;
}

void Canvas::SubmitDraws(DrawList& list, const RenderView& view) {
    Layout();
    const float s = scaleFactor();
    Affine2D toScreen;
    toScreen.a = toScreen.d = s;
    toScreen.tx = static_cast<float>(Screen::width()) * 0.5f;
    toScreen.ty = static_cast<float>(Screen::height()) * 0.5f;
    const Affine2D toTarget = view.screenToTarget * toScreen;
    for (std::size_t i = 0; i < graphics_.size(); ++i) {
        Graphic* g = graphics_[i];
        // The enabling order sits above the low 24 bits, which hold the draw index, so canvases of
        // equal sortingOrder do not interleave while each has fewer than 16777216 graphics: order
        // 2, index 5 gives 33554437.
        list.SetKey(BucketOf::kCanvas, sortingOrder, (enableOrder_ << 24) + i);
        if (g->clipped()) {
            const UIRect& c = g->clipRect();
            // Corners are sorted because the target may have y flipped, and rounded outwards so
            // that partly covered pixels stay: 10.3 to 20.6 becomes 10 to 21.
            const Vec3 a = toTarget.Apply(Vec3(c.x, c.y + c.height, 0)), b = toTarget.Apply(Vec3(c.x + c.width, c.y, 0));
            const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x))), y0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
            const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x))), y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
            list.SetClip(x0, y0, x1 - x0, y1 - y0);
        } else {
            list.ClearClip();
        }
        g->SubmitUI(list, toTarget * g->canvasMatrix(), s);
    }
    list.ClearClip();
}

}  // namespace ln
