// A simple polygon (its outline, any winding, convex or not, not crossing itself). Concave
// outlines and outlines of more than 8 corners are split into convex pieces that act as one
// collider.
#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace ln {

class PolygonCollider2D final : public Collider2D {
    LN_TYPE(PolygonCollider2D, Collider2D)

public:
    PolygonCollider2D();

    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(const std::vector<Vec2>& points);

private:
    void AppendShapes(detail::ShapeList& out) const override;

    std::vector<Vec2> points_;
};

}  // namespace ln
