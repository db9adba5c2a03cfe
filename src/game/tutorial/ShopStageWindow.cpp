/*
 * Projects the rectangle of a UI element through canvas and screen space into the world, then
 * moves and scales the stage object to match it. Place does this work from scratch on each call
 * and keeps no state, so it can run at any time; OnEnable runs it once at once so that the stage
 * is in position before the first LateUpdate. Without a camera, a Graphic on this object or a
 * canvas, the stage stays where it was.
 */
#include "game/tutorial/ShopStageWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace game {

LN_DEFINE_TYPE(ShopStageWindow)

void ShopStageWindow::Describe(ln::TypeBuilder<ShopStageWindow>& t) {
    t.Field("stage", &ShopStageWindow::stage)
        .Field("stageHeight", &ShopStageWindow::stageHeight)
        .Field("cam", &ShopStageWindow::cam);
    t.Message("Place", &ShopStageWindow::Place);
}

namespace {
void Show(const ln::Ref<ln::GameObject>& go, bool on) {
    if (ln::GameObject* g = go.get()) g->SetActive(on);
}

// Sets a scale only when it changed, so the stage's colliders are not rebuilt every frame.
void ScaleTo(ln::Transform& t, float s) {
    const ln::Vec3 now = t.localScale();
    if (std::fabs(now.x - s) > 1e-4f || std::fabs(now.y - s) > 1e-4f) t.SetLocalScale({s, s, now.z});
}
}  // namespace

void ShopStageWindow::OnEnable() {
    Show(stage, true);
    Place();
}

void ShopStageWindow::OnDisable() {
    Show(stage, false);
}

void ShopStageWindow::LateUpdate() { Place(); }

void ShopStageWindow::Place() {
    ln::Camera* camera = cam ? cam.get() : ln::Camera::main();
    auto* window = GetComponent<ln::Graphic>();
    if (!camera || !window) return;
    // A window shown this frame has not been laid out yet: lay its canvas out first.
    if (!window->canvas()) {
        ln::Canvas* root = nullptr;
        // The walk goes on to the top of the parent chain and overwrites root on the way, so the
        // outermost canvas is laid out, not a nested one.
        for (ln::Transform* t = &transform(); t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<ln::Canvas>()) root = c;
        if (root) root->Layout();
    }
    ln::Canvas* canvas = window->canvas();
    if (!canvas) return;

    const ln::UIRect r = window->rect();
    const ln::Vec3 centre = window->canvasMatrix().Apply(ln::Vec3(r.center()));
    const ln::Vec2 screen = canvas->CanvasToScreen({centre.x, centre.y});
    const ln::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    // A scale of 2 on both axes gives a determinant of 4 and so a factor of 2; fabs keeps a
    // mirrored element, whose determinant is negative, from yielding NaN.
    const float elementScale = std::sqrt(std::fabs(window->canvasMatrix().Determinant()));
    // Canvas units become pixels, then world units: height 400 at scale factor 1.5 and 100 pixels
    // per unit is 6 units, so a stageHeight of 5 gives a stage scale of 1.2.
    const float worldHeight = r.height * elementScale * canvas->scaleFactor() / std::max(1e-3f, camera->pixelsPerUnit());

    if (ln::GameObject* s = stage.get()) {
        ln::Transform& t = s->transform();
        // The stage keeps its own z, so its depth among the world objects does not change.
        t.SetPosition({world.x, world.y, t.position().z});
        if (stageHeight > 0.0f) ScaleTo(t, worldHeight / stageHeight);
    }
}

}  // namespace game
