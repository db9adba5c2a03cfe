/*
 * Shrinks the content evenly until both sides fit the outermost canvas, repeating each frame so a
 * changed view is followed.
 */
#include "game/shop/ScreenFit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Canvas.h"

namespace game {

LN_DEFINE_TYPE(ScreenFit)

void ScreenFit::Describe(ln::TypeBuilder<ScreenFit>& t) {
    t.Field("designSize", &ScreenFit::designSize).Field("maxScale", &ScreenFit::maxScale);
    t.Message("Fit", &ScreenFit::Fit);
}

void ScreenFit::Fit() {
    // The outermost canvas gives the view's size in canvas units.
    ln::Canvas* root = nullptr;
    // The walk goes on past the first canvas, so the last one found is the outermost.
    for (ln::Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<ln::Canvas>()) root = c;
    if (!root || designSize.x <= 0.0f || designSize.y <= 0.0f) return;
    const ln::Vec2 view = root->size();
    // The tighter side decides: a 1920 x 864 view gives min(1, 0.8, 1) = 0.8.
    const float s = std::min({view.x / designSize.x, view.y / designSize.y, maxScale});
    const ln::Vec3 now = transform().localScale();
    if (std::fabs(now.x - s) > 1e-4f) transform().SetLocalScale({s, s, now.z});
}

}  // namespace game
