// A circle of `radius` around the offset. Under a non-uniform scale the larger axis scales it.
#pragma once

#include "engine/physics/Collider2D.h"

namespace ln {

class CircleCollider2D final : public Collider2D {
    LN_TYPE(CircleCollider2D, Collider2D)

public:
    CircleCollider2D() = default;

    float radius() const { return radius_; }
    void SetRadius(float r);

private:
    void AppendShapes(detail::ShapeList& out) const override;

    float radius_ = 0.5f;
};

}  // namespace ln
