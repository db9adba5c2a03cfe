/*
 * Draws a text component by laying it out in font size units and mapping the block through the
 * object's transform to the target. The layout is refreshed on each submission, and size() reports
 * whatever the last one left.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

namespace ln {

LN_DEFINE_TYPE(TextMesh)
void TextMesh::Describe(TypeBuilder<TextMesh>& t) {
    t.Field("text", &TextMesh::text)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("anchor", &TextMesh::anchor)
        .Field("fontStyle", &TextMesh::fontStyle)
        .Field("color", &TextMesh::color)
        .Field("richText", &TextMesh::richText)
        .Field("lineSpacing", &TextMesh::lineSpacing)
        .Field("sortingLayerName", &TextMesh::sortingLayerName)
        .Field("sortingOrder", &TextMesh::sortingOrder);
}

Vec2 TextMesh::size() const {
    const float k = characterSize / 100.0f;
    return {layout_.width() * k, layout_.height() * k};
}

void TextMesh::SubmitDraws(DrawList& list, const RenderView& view) {
    if (text.empty() || color.a <= 0.0f || fontSize <= 0) return;
    const Affine2D local = transform().localToWorldMatrix();
    const float k = characterSize / 100.0f;
    // The rasterising size follows the on-screen size (world scale included).
    const float worldScale = std::sqrt(std::fabs(local.Determinant()));
    TextSettings s;
    s.fontSize = fontSize;
    // At 100 pixels per world unit, a k of 0.01 and a world scale of 2 give 2, so size 32 is
    // rasterised at 64 px. This is one of the settings Build compares, so a zoom change lays the
    // text out again.
    s.pixelsPerUnit = std::max(0.05f, view.pixelsPerUnit * k * worldScale);
    s.fontStyle = fontStyle;
    s.alignment = anchor;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    layout_.Build(text, s);
    const int col = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    Affine2D toLocal;
    toLocal.a = k;
    toLocal.d = -k;
    // Needs the fresh layout's size. MiddleCenter is column 1, row 1: a 200 x 40 block at k 0.01
    // shifts by -1 and +0.2, which centres it on the origin.
    toLocal.tx = -k * layout_.width() * (col * 0.5f);
    toLocal.ty = k * layout_.height() * (row * 0.5f);
    list.SetKey(SpriteRenderer::SortingLayerIndex(sortingLayerName), sortingOrder, drawSequence());
    layout_.Submit(list, view.worldToTarget * local * toLocal, color);
}

}  // namespace ln
