/*
 * Describes a rectangle to the physics world as one polygon piece, built from the size, the edge
 * radius and the inherited offset. Each setter stores its value and then calls ShapeChanged.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/ShapeList.h"

namespace ln {

LN_DEFINE_TYPE(BoxCollider2D)
void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& t) {
    t.Property("size", &BoxCollider2D::size, &BoxCollider2D::SetSize)
        .Range(0, PhysicsLimits::kWorldExtent)
        .Property("edgeRadius", &BoxCollider2D::edgeRadius, &BoxCollider2D::SetEdgeRadius)
        .Range(0, PhysicsLimits::kWorldExtent);
}

void BoxCollider2D::SetSize(Vec2 s) {
    size_ = s;
    ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float r) {
    // NaN also ends up as 0 here, because comparing it with 0 is false.
    edgeRadius_ = r > 0.0f ? r : 0.0f;
    ShapeChanged();
}

void BoxCollider2D::AppendShapes(detail::ShapeList& out) const {
    // Negative sizes are an error, not a mirror: they reach the validator as a zero-area box.
    const float hx = size_.x > 0.0f ? size_.x * 0.5f : 0.0f;
    const float hy = size_.y > 0.0f ? size_.y * 0.5f : 0.0f;
    detail::ShapePiece& p = out.Add(detail::ShapePiece::Kind::Polygon);
    const Vec2 o = offset();
    // Counter-clockwise from the lower left: size (2, 1) at offset (1, 0) gives (0, -0.5), (2,
    // -0.5), (2, 0.5), (0, 0.5).
    p.points = {{o.x - hx, o.y - hy}, {o.x + hx, o.y - hy}, {o.x + hx, o.y + hy}, {o.x - hx, o.y + hy}};
    p.radius = edgeRadius_;
}

}  // namespace ln
