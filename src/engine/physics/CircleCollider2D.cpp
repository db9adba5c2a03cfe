/*
 * Describes a circle to the physics world as one piece whose single point is the inherited offset.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/ShapeList.h"

namespace ln {

LN_DEFINE_TYPE(CircleCollider2D)
void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& t) {
    t.Property("radius", &CircleCollider2D::radius, &CircleCollider2D::SetRadius).Range(0, PhysicsLimits::kWorldExtent);
}

void CircleCollider2D::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

void CircleCollider2D::AppendShapes(detail::ShapeList& out) const {
    detail::ShapePiece& p = out.Add(detail::ShapePiece::Kind::Circle);
    p.points.push_back(offset());
    // Passed on as stored: unlike the box and the capsule, a negative radius is not raised to zero
    // here.
    p.radius = radius_;
}

}  // namespace ln
