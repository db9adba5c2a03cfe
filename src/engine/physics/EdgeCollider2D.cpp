/*
 * Describes a line to the physics world as one chain piece, its points kept in order and shifted
 * by the offset.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/ShapeList.h"

namespace ln {

LN_DEFINE_TYPE(EdgeCollider2D)
void EdgeCollider2D::Describe(TypeBuilder<EdgeCollider2D>& t) {
    t.Property("points", &EdgeCollider2D::points, &EdgeCollider2D::SetPoints).Range(-PhysicsLimits::kWorldExtent, PhysicsLimits::kWorldExtent);
}

// Starts as a level segment one unit long, centred on the offset.
EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider2D::SetPoints(const std::vector<Vec2>& points) {
    points_ = points;
    ShapeChanged();
}

void EdgeCollider2D::AppendShapes(detail::ShapeList& out) const {
    detail::ShapePiece& p = out.Add(detail::ShapePiece::Kind::Chain);
    const Vec2 o = offset();
    // A last point that repeats the first is kept, since it marks a closed loop.
    for (Vec2 v : points_) p.points.push_back(v + o);
}

}  // namespace ln
