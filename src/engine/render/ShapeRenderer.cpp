/*
 * Builds a shape's corner points in the object's local space and hands them to the draw list as
 * convex polygons with a transform to the target. Filled shapes are one polygon; outlines are a
 * ring of quads between two point sets made by the same lambda, so the points pair up by index.
 */
#include "engine/render/ShapeRenderer.h"

#include <array>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

namespace ln {

LN_DEFINE_TYPE(ShapeRenderer)
void ShapeRenderer::Describe(TypeBuilder<ShapeRenderer>& t) {
    t.Field("shape", &ShapeRenderer::shape)
        .Field("size", &ShapeRenderer::size)
        .Field("offset", &ShapeRenderer::offset)
        .Field("color", &ShapeRenderer::color)
        .Field("filled", &ShapeRenderer::filled)
        .Field("lineWidth", &ShapeRenderer::lineWidth)
        .Field("segments", &ShapeRenderer::segments)
        .Field("sortingLayerName", &ShapeRenderer::sortingLayerName)
        .Field("sortingOrder", &ShapeRenderer::sortingOrder);
}

void ShapeRenderer::SubmitDraws(DrawList& list, const RenderView& view) {
    if (color.a <= 0.0f) return;
    const Affine2D m = view.worldToTarget * transform().localToWorldMatrix();
    // Set before the polygons are added, so that they sort under this component's layer and order.
    list.SetKey(SpriteRenderer::SortingLayerIndex(sortingLayerName), sortingOrder, drawSequence());
    const Vec2 h = size * 0.5f;
    // Points of the shape's edge, scaled from the centre by half-extents e.
    constexpr int kMaxSegments = 128;
    // Keeps a circle between 8 and 128 points: 4 becomes 8, and 500 becomes 128, the size of the
    // point arrays.
    const int n = shape == ShapeKind::Rectangle ? 4 : std::max(8, std::min(kMaxSegments, segments));
    auto edge = [&](Vec2 e, std::array<Vec2, kMaxSegments>& pts) {
        if (shape == ShapeKind::Rectangle) {
            pts[0] = offset + Vec2(-e.x, -e.y);
            pts[1] = offset + Vec2(e.x, -e.y);
            pts[2] = offset + Vec2(e.x, e.y);
            pts[3] = offset + Vec2(-e.x, e.y);
            return;
        }
        for (int i = 0; i < n; ++i) {
            const float a = static_cast<float>(i) * 2.0f * Mathf::PI / static_cast<float>(n);
            pts[static_cast<std::size_t>(i)] = offset + Vec2(std::cos(a) * e.x, std::sin(a) * e.y);
        }
    };
    std::array<Vec2, kMaxSegments> outer;
    edge(h, outer);
    if (filled || lineWidth <= 0.0f) {
        list.AddConvex(nullptr, m, outer.data(), nullptr, n, color);
        return;
    }
    // An outline: one quad per edge between the outer edge and the edge lineWidth inside it.
    std::array<Vec2, kMaxSegments> inner;
    // Size 1 with lineWidth 0.05 gives half-extents of 0.5 outside and 0.45 inside. A line thicker
    // than the half-size stops at 0, so the inner points meet at the centre instead of crossing
    // over.
    edge(Vec2(std::max(0.0f, h.x - lineWidth), std::max(0.0f, h.y - lineWidth)), inner);
    for (int i = 0; i < n; ++i) {
        // The modulo joins the last point to the first and closes the ring.
        const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>((i + 1) % n);
        const Vec2 quad[4] = {outer[a], outer[b], inner[b], inner[a]};
        list.AddConvex(nullptr, m, quad, nullptr, 4, color);
    }
}

}  // namespace ln
