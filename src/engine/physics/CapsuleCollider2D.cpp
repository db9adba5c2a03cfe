/*
 * Describes a capsule as one polygon piece with a circle piece at each end, or as a single circle
 * when there is no straight part. The pieces are worked out afresh from size, direction and offset
 * on each AppendShapes call, so the setters only store a value and report the change.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/ShapeList.h"

namespace ln {

LN_DEFINE_TYPE(CapsuleCollider2D)
void CapsuleCollider2D::Describe(TypeBuilder<CapsuleCollider2D>& t) {
    t.Property("size", &CapsuleCollider2D::size, &CapsuleCollider2D::SetSize)
        .Range(0, PhysicsLimits::kWorldExtent)
        .Property("direction", &CapsuleCollider2D::direction, &CapsuleCollider2D::SetDirection);
}

void CapsuleCollider2D::SetSize(Vec2 s) {
    size_ = s;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D d) {
    direction_ = d;
    ShapeChanged();
}

void CapsuleCollider2D::AppendShapes(detail::ShapeList& out) const {
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    const float across = std::max(vertical ? size_.x : size_.y, 0.0f);
    const float along = std::max(vertical ? size_.y : size_.x, 0.0f);
    const float radius = across * 0.5f;
    // The default 0.5 by 1 vertical capsule has radius 0.25 and half 0.25, so its tips lie at 0.25
    // + 0.25 = 0.5 from the centre.
    const float half = along * 0.5f - radius;  // from the centre to each end's circle centre
    const Vec2 o = offset();
    if (half <= 0.0f) {
        detail::ShapePiece& c = out.Add(detail::ShapePiece::Kind::Circle);
        c.points.push_back(o);
        c.radius = radius;
        return;
    }
    const Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
    const Vec2 side = vertical ? Vec2{1, 0} : Vec2{0, 1};
    detail::ShapePiece& box = out.Add(detail::ShapePiece::Kind::Polygon);
    // The corners run counter-clockwise when vertical but clockwise when horizontal, so code
    // reading this piece cannot count on one winding.
    box.points = {o - axis * half - side * radius, o - axis * half + side * radius, o + axis * half + side * radius,
                  o + axis * half - side * radius};
    for (float end : {-half, half}) {
        detail::ShapePiece& c = out.Add(detail::ShapePiece::Kind::Circle);
        c.points.push_back(o + axis * end);
        c.radius = radius;
    }
}

}  // namespace ln
