#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeBuilder.h"

namespace ln {

LN_DEFINE_TYPE(Graphic)
void Graphic::Describe(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget).Field("hitPadding", &Graphic::hitPadding);
}

bool Graphic::HitTest(Vec2 canvasPoint) const {
    if (!groupHits_) return false;
    if (clipped_ && !clip_.Contains(canvasPoint)) return false;
    const Vec3 l = canvasMatrix_.Inverse().Apply(Vec3(canvasPoint));
    // The hit area: the rectangle grown by the padding, and at least the minimum touch size,
    // centred on the rectangle. The minimum holds on the canvas: an element drawn smaller through
    // its scale (a player's smaller jump button) still takes a finger over the whole 48 dp.
    const Vec2 c = rect_.center();
    const float sx = std::max(1e-6f, std::hypot(canvasMatrix_.a, canvasMatrix_.b));
    const float sy = std::max(1e-6f, std::hypot(canvasMatrix_.c, canvasMatrix_.d));
    const float hw = std::max(rect_.width * 0.5f + hitPadding, minHitSize_ * 0.5f / sx);
    const float hh = std::max(rect_.height * 0.5f + hitPadding, minHitSize_ * 0.5f / sy);
    return l.x >= c.x - hw && l.x <= c.x + hw && l.y >= c.y - hh && l.y <= c.y + hh;
}

}  // namespace ln
