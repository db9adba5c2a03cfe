// A rectangle of `size` centred on the offset; edgeRadius rounds its corners and grows it by that
// radius on every side.
#pragma once

#include "engine/physics/Collider2D.h"

namespace ln {

class BoxCollider2D final : public Collider2D {
    LN_TYPE(BoxCollider2D, Collider2D)

public:
    BoxCollider2D() = default;

    Vec2 size() const { return size_; }
    void SetSize(Vec2 s);
    float edgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float r);

private:
    void AppendShapes(detail::ShapeList& out) const override;

    Vec2 size_{1, 1};
    float edgeRadius_ = 0.0f;
};

}  // namespace ln
