#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"

namespace ln {

LN_DEFINE_TYPE(Graphic)
void Graphic::Describe(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget).Field("hitPadding", &Graphic::hitPadding);
}

bool Graphic::HitTest(Vec2 canvasPoint) const {
    if (clipped_ && !clip_.Contains(canvasPoint)) return false;
    const Vec3 l = canvasMatrix_.Inverse().Apply(Vec3(canvasPoint));
    // The hit area: the rectangle grown by the padding, and at least the minimum touch size,
    // measured in the element's own (unscaled) units, centred on the rectangle.
    const Vec2 c = rect_.center();
    const float hw = std::max(rect_.width * 0.5f + hitPadding, minHitSize_ * 0.5f);
    const float hh = std::max(rect_.height * 0.5f + hitPadding, minHitSize_ * 0.5f);
    return l.x >= c.x - hw && l.x <= c.x + hw && l.y >= c.y - hh && l.y <= c.y + hh;
}

}  // namespace ln
