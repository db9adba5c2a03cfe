// A capsule filling `size`: a rectangle with half-circle ends along `direction` (Vertical: the
// ends are at the top and bottom, the radius is half the width). When the long side is not longer
// than the short one it is a circle. Built of a box and two circles that move as one collider.
#pragma once

#include "engine/physics/Collider2D.h"

namespace ln {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

class CapsuleCollider2D final : public Collider2D {
    LN_TYPE(CapsuleCollider2D, Collider2D)

public:
    CapsuleCollider2D() = default;

    Vec2 size() const { return size_; }
    void SetSize(Vec2 s);
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D d);

private:
    void AppendShapes(detail::ShapeList& out) const override;

    Vec2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace ln
