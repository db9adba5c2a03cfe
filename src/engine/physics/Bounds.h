// An axis-aligned box in world units (a collider's extent).
#pragma once

#include "engine/core/Math.h"

namespace ln {

struct Bounds {
    Vec2 center;
    Vec2 size;

    Vec2 extents() const { return size * 0.5f; }
    Vec2 min() const { return center - extents(); }
    Vec2 max() const { return center + extents(); }
    bool Contains(Vec2 p) const {
        const Vec2 lo = min();
        const Vec2 hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
};

}  // namespace ln
