/*
 * Turns anchors, pivot and offsets into a local position on the Transform and a pivot-relative
 * rectangle, using the Transform's version to notice moves made elsewhere.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace ln {

LN_DEFINE_TYPE(RectTransform)
void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

// On one axis, a parent from -200 to 200 with anchors 0 and 1, pivot 0.5 and sizeDelta -40 gives
// size 360, anchorRef 0 and a rectangle starting at -180.
void RectTransform::Layout(const UIRect& p) {
    const Vec2 psize = p.size();
    const Vec2 boxMin{p.x + psize.x * anchorMin.x, p.y + psize.y * anchorMin.y};
    const Vec2 boxMax{p.x + psize.x * anchorMax.x, p.y + psize.y * anchorMax.y};
    const Vec2 size = (boxMax - boxMin) + sizeDelta;
    const Vec2 anchorRef{boxMin.x + (boxMax.x - boxMin.x) * pivot.x, boxMin.y + (boxMax.y - boxMin.y) * pivot.y};
    Transform& t = transform();
    const Vec3 lp = t.localPosition();
    // Someone moved the Transform since the last layout (a tween, game code): follow it.
    if (written_ && t.localVersion() != writtenVersion_) anchoredPosition = Vec2(lp.x, lp.y) - anchorRef;
    const Vec3 want{anchorRef.x + anchoredPosition.x, anchorRef.y + anchoredPosition.y, lp.z};
    if (want != lp) t.SetLocalPosition(want);
    // Read after the write above, so the next layout does not mistake this method's own write for
    // an outside move.
    writtenVersion_ = t.localVersion();
    written_ = true;
    rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

}  // namespace ln
