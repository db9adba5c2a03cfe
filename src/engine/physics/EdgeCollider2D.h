// A line of connected segments through `points`, for terrain. An open line collides on both
// sides; a line whose last point repeats its first is a closed loop, solid from outside (the
// outline of merged terrain tiles). Bodies slide over the joints between segments without
// catching on them. A line has no inside: point and overlap queries find it only where a shape
// crosses it.
#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace ln {

class EdgeCollider2D final : public Collider2D {
    LN_TYPE(EdgeCollider2D, Collider2D)

public:
    EdgeCollider2D();

    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(const std::vector<Vec2>& points);

private:
    void AppendShapes(detail::ShapeList& out) const override;

    std::vector<Vec2> points_;
};

}  // namespace ln
