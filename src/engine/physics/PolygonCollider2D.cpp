/*
 * Keeps a polygon's corner list and hands it to the collider machinery as one polygon piece; a new
 * list is followed by ShapeChanged.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/ShapeList.h"

namespace ln {

LN_DEFINE_TYPE(PolygonCollider2D)
void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& t) {
    t.Property("points", &PolygonCollider2D::points, &PolygonCollider2D::SetPoints).Range(-PhysicsLimits::kWorldExtent, PhysicsLimits::kWorldExtent);
}

PolygonCollider2D::PolygonCollider2D() : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider2D::SetPoints(const std::vector<Vec2>& points) {
    points_ = points;
    ShapeChanged();
}

// The stored corners exclude the offset: corner (0.5, 0.5) with offset (1, 0) goes out as (1.5,
// 0.5).
void PolygonCollider2D::AppendShapes(detail::ShapeList& out) const {
    detail::ShapePiece& p = out.Add(detail::ShapePiece::Kind::Polygon);
    const Vec2 o = offset();
    for (Vec2 v : points_) p.points.push_back(v + o);
}

}  // namespace ln
