/*
 * Collects what a level shows into a flat plan of world-space quads, and renders the whole level
 * into one picture. Build walks the scene once, growing the bounds and gathering quads with their
 * sort keys, then lets the scene settings override the bounds, and only then lays out backgrounds,
 * which depend on the final bounds. SavePicture takes just the bounds and background colour from
 * that plan; the renderer draws the live scene through a temporary camera. It therefore changes
 * shared renderer and scene state, and everything after the screenshot undoes those changes.
 */
#include "engine/data/LevelPreview.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Assets.h"
#include "engine/data/SceneSettings.h"
#include "engine/data/Terrain.h"
#include "engine/data/Tilemap.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

namespace ln {
namespace {

// A quad with its sort keys, compared in the order they are declared. The keys are dropped once
// the quads are in drawing order.
struct Sorted {
    int layer;
    int order;
    std::size_t sequence;
    LevelPreview::Item item;
};

// A quad of a sprite in local space [x0, x1] x [y0, y1] through a transform.
LevelPreview::Item Quad(const Sprite* s, const Affine2D& m, float x0, float y0, float x1, float y1, Color color) {
    LevelPreview::Item it;
    it.sprite = s;
    it.color = color;
    const Vec2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        it.corners[i] = m.Apply(Vec3{local[i]});
        it.uv[i] = uv[i];
    }
    return it;
}

// The screen's overlays are not part of the level: the UI sorting layer (a fade over the view,
// screen flashes) and the screen-space canvases (the HUD and its panels).
bool OnScreenLayer(const SpriteRenderer& sr) {
    // Compares layer indices, so the result follows the sorting layer a sprite resolves to. Build
    // and SavePicture share this test, which keeps the measured bounds and the picture in
    // agreement about overlays.
    return sr.sortingLayerIndex() == SpriteRenderer::SortingLayerIndex("UI");
}

}  // namespace

LevelPreview::Plan LevelPreview::Build(const Scene& scene, bool terrain) {
    Plan plan;
    const SceneSettings* settings = SceneSettings::FindIn(scene);
    std::vector<Sorted> sorted;
    std::size_t sequence = 0;
    bool any = false;
    // The first point sets both corners, so the plan's initial values never count: a level that
    // starts at x = 100 is not stretched back to the origin.
    auto extend = [&](Vec2 p) {
        if (!any) {
            plan.min = plan.max = p;
            any = true;
        }
        plan.min = {std::min(plan.min.x, p.x), std::min(plan.min.y, p.y)};
        plan.max = {std::max(plan.max.x, p.x), std::max(plan.max.y, p.y)};
    };

    for (const auto& owned : scene.objects()) {
        const GameObject& go = *owned;
        if (!go.activeInHierarchy() || go.destroyed()) continue;
        const Affine2D m = go.transform().localToWorldMatrix();
        for (const auto& c : go.components()) {
            if (!c->enabled()) continue;
            if (const auto* sr = dynamic_cast<const SpriteRenderer*>(c.get())) {
                if (OnScreenLayer(*sr)) continue;
                Item it;
                if (!sr->GetWorldCorners(it.corners)) continue;  // flips and scales as the renderer draws them
                it.sprite = sr->sprite;
                it.color = sr->color;
                const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                for (int i = 0; i < 4; ++i) it.uv[i] = uv[i];
                for (const Vec2 p : it.corners) extend(p);
                sorted.push_back({sr->sortingLayerIndex(), sr->sortingOrder, sequence++, it});
            } else if (const auto* map = dynamic_cast<const Tilemap*>(c.get())) {
                const int layer = SpriteRenderer::SortingLayerIndex(map->sortingLayerName);
                TileQuad q;
                for (int y = 0; y < map->height(); ++y)
                    for (int x = 0; x < map->width(); ++x) {
                        // A cell without a quad adds nothing to the bounds either, so empty
                        // margins of a map do not widen the picture.
                        if (!map->CellQuad(x, y, q)) continue;
                        Item it;
                        it.sprite = q.sprite;
                        it.color = map->color;
                        for (int i = 0; i < 4; ++i) {
                            // The cell's corners are local to the map, so the object's transform
                            // has to be applied before they can extend the world bounds.
                            it.corners[i] = m.Apply(Vec3{q.corners[i]});
                            it.uv[i] = q.uv[i];
                        }
                        for (const Vec2 p : it.corners) extend(p);
                        // Every tile carries its map's layer and order, so a whole map sorts as
                        // one block against sprites with other keys, while the sequence keeps its
                        // tiles in row order.
                        sorted.push_back({layer, map->sortingOrder, sequence++, it});
                    }
            } else if (const auto* t = dynamic_cast<const Terrain*>(c.get()); t && terrain) {
                const Color green{0.2f, 1.0f, 0.3f, 1.0f};
                // A closed outline of n points gives n segments, the last wrapping to the first
                // point; an open one gives n - 1. The 1 is added on the left because size() - 1
                // would wrap around for an empty list. These lines do not extend the bounds.
                auto loop = [&](const std::vector<Vec2>& pts, bool closed) {
                    for (std::size_t i = 0; i + (closed ? 0 : 1) < pts.size(); ++i)
                        plan.lines.push_back({m.Apply(Vec3{pts[i]}), m.Apply(Vec3{pts[(i + 1) % pts.size()]}), green});
                };
                for (const auto& b : t->geometry.boxes) {
                    const float a = b.angle * Mathf::Deg2Rad, c0 = std::cos(a), s0 = std::sin(a);
                    std::vector<Vec2> pts;
                    for (const Vec2 k : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
                        // Here k is a whole unit from the centre, hence the halves: size (4, 2)
                        // gives h = (-2, -1) for the first corner.
                        const Vec2 h{k.x * b.size.x / 2, k.y * b.size.y / 2};
                        pts.push_back(b.center + Vec2{h.x * c0 - h.y * s0, h.x * s0 + h.y * c0});
                    }
                    loop(pts, true);
                }
                for (const auto& p : t->geometry.polygons) loop(p, true);
                for (const auto& ch : t->geometry.chains) loop(ch.points, ch.loop);
                for (const auto& ci : t->geometry.circles) {
                    std::vector<Vec2> pts;
                    for (int i = 0; i < 16; ++i) {
                        // Sixteen points, 22.5 degrees apart, so point 4 is the top of the circle.
                        // The segments are chords and run slightly inside the true edge.
                        const float a = Mathf::PI * 2 * static_cast<float>(i) / 16;
                        pts.push_back(ci.center + Vec2{std::cos(a), std::sin(a)} * ci.radius);
                    }
                    loop(pts, true);
                }
            }
        }
    }
    // Extent on either axis is enough for the settings to replace the measured bounds on both
    // axes. With neither, the bounds of the collected quads stay.
    if (settings && (settings->worldBoundsMax.x > settings->worldBoundsMin.x || settings->worldBoundsMax.y > settings->worldBoundsMin.y)) {
        plan.min = settings->worldBoundsMin;
        plan.max = settings->worldBoundsMax;
    }
    if (settings) plan.background = settings->backgroundColor;

    // Background layers, far to near, repeated across the level from its bottom-left corner.
    if (settings)
        for (const auto& name : settings->backgroundLayers) {
            const Sprite* s = Assets::FindSprite(name);
            if (!s) continue;
            const Vec2 size = s->size();
            // Written as a negation so that a NaN width is refused as well; the width divides just
            // below.
            if (!(size.x > 0.01f)) continue;
            // Rounded up so that the last copy reaches the right edge: a level 50 wide with a
            // sprite 16 wide gives 3.125, so 4 copies, the last overhanging. The loop's limit of
            // 1000 stops a very narrow sprite from flooding the plan.
            const int count = static_cast<int>(std::ceil((plan.max.x - plan.min.x) / size.x));
            for (int i = 0; i < std::min(count, 1000); ++i) {
                const float x = plan.min.x + static_cast<float>(i) * size.x;
                Affine2D identity;
                plan.items.push_back(Quad(s, identity, x, plan.min.y, x + size.x, plan.min.y + size.y, Color::white()));
            }
        }
    // The sequence settles ties by scene, component and tile order. The backgrounds are already in
    // plan.items, so the sorted quads land after them and are drawn on top.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    for (const auto& s : sorted) plan.items.push_back(s.item);
    return plan;
}

void LevelPreview::ImageSize(const Plan& plan, float pixelsPerUnit, int maxSide, int& width, int& height) {
    const float w = std::max(plan.max.x - plan.min.x, 0.0f) * pixelsPerUnit;
    const float h = std::max(plan.max.y - plan.min.y, 0.0f) * pixelsPerUnit;
    // One scale serves both sides, which keeps the proportions, and the 1.0 means a small level is
    // never enlarged. For 800 x 20 units at 32 pixels and maxSide 8192, w = 25600 and h = 640, the
    // scale is 3.125 and the picture is 8192 x 205.
    const float scale = std::max({w / static_cast<float>(maxSide), h / static_cast<float>(maxSide), 1.0f});
    // At least one pixel each way, however flat the level; SavePicture divides by the height.
    width = std::max(1, static_cast<int>(std::lround(w / scale)));
    height = std::max(1, static_cast<int>(std::lround(h / scale)));
}

bool LevelPreview::SavePicture(const std::string& path, std::string& err, float pixelsPerUnit, int maxSide) {
    Renderer& renderer = Renderer::Get();
    if (!renderer.isOpen() || !renderer.headless()) {
        err = "the level preview draws headless (--headless)";
        return false;
    }
    Scene& scene = Engine::Get().activeScene();
    const Plan plan = Build(scene);
    // Both axes need extent, and the negated form refuses NaN too. Like the renderer check above,
    // this returns before anything has been switched off, so there is nothing to restore.
    if (!(plan.max.x > plan.min.x) || !(plan.max.y > plan.min.y)) {
        err = "scene '" + scene.name() + "' has nothing to draw";
        return false;
    }
    int width = 0, height = 0;
    ImageSize(plan, pixelsPerUnit, maxSide, width, height);

    // The picture's own view: its aspect is the level's, however long the level is.
    const RenderView before = renderer.view();
    const float minAspect = renderer.minAspect, maxAspect = renderer.maxAspect;
    // Equal limits leave the picture's own aspect as the only one allowed, about 40 for 8192 x
    // 205.
    renderer.minAspect = renderer.maxAspect = static_cast<float>(width) / static_cast<float>(height);
    renderer.Resize(width, height);
    std::vector<Camera*> switchedOff;
    for (Camera* c : GameObject::FindObjectsOfType<Camera>())
        if (c->enabled()) {
            // Only cameras that were enabled are remembered, so one the level keeps disabled stays
            // disabled afterwards.
            c->SetEnabled(false);
            switchedOff.push_back(c);
        }
    // The overlays are switched off for the picture too, and back on afterwards in the same order.
    std::vector<Canvas*> canvasesOff(Canvas::rootCanvases().begin(), Canvas::rootCanvases().end());
    for (Canvas* c : canvasesOff) c->SetEnabled(false);
    std::vector<SpriteRenderer*> overlaysOff;
    for (SpriteRenderer* sr : GameObject::FindObjectsOfType<SpriteRenderer>())
        if (sr->enabled() && OnScreenLayer(*sr)) {
            sr->SetEnabled(false);
            overlaysOff.push_back(sr);
        }
    // Created after the loop that disables cameras, which would otherwise switch this one off too,
    // and after Build, so it has no part in the plan.
    GameObject* eye = GameObject::Create("LevelPreviewCamera");
    eye->SetTag("MainCamera");
    const Vec2 centre = (plan.min + plan.max) * 0.5f;
    eye->transform().SetPosition({centre.x, centre.y, -10});
    auto* cam = eye->AddComponent<Camera>();
    // Half the level's height, so a level 20 units tall gets 10. The width comes from the aspect
    // fixed above.
    cam->orthographicSize = (plan.max.y - plan.min.y) * 0.5f;
    cam->backgroundColor = plan.background;

    // The result is kept rather than returned at once, so a failed write still goes through the
    // restoring steps below.
    const bool ok = renderer.SaveScreenshot(path, &err);

    // Removed before the level's own cameras come back, so two sets of cameras are never enabled
    // together.
    Engine::Get().DestroyNow(*eye);
    for (Camera* c : switchedOff) c->SetEnabled(true);
    for (SpriteRenderer* sr : overlaysOff) sr->SetEnabled(true);
    for (Canvas* c : canvasesOff) c->SetEnabled(true);
    renderer.minAspect = minAspect;
    renderer.maxAspect = maxAspect;
    // Comes after the old aspect limits are back, so the old target size is not applied under the
    // picture's limits.
    renderer.Resize(before.targetWidth, before.targetHeight);
    return ok;
}

}  // namespace ln
