// Private to the physics module: the geometry a collider hands to the world, in its own object's
// local space (offset applied, scale not yet), before the world maps it into its body's space,
// validates it and turns it into Box2D shapes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace ln::detail {

struct ShapePiece {
    enum class Kind { Circle, Polygon, Chain };
    Kind kind = Kind::Polygon;
    // Circle: points[0] is the centre. Polygon: a simple polygon, convex or not, any winding.
    // Chain: a polyline; closed when its last point repeats its first.
    std::vector<Vec2> points;
    float radius = 0.0f;  // circle radius, or the rounding radius of a polygon
};

struct ShapeList {
    std::vector<ShapePiece> pieces;
    std::size_t count = 0;  // pieces in use (the vectors of the others keep their memory)

    void Clear() { count = 0; }
    ShapePiece& Add(ShapePiece::Kind kind) {
        if (count == pieces.size()) pieces.emplace_back();
        ShapePiece& p = pieces[count++];
        p.kind = kind;
        p.points.clear();
        p.radius = 0.0f;
        return p;
    }
};

// A polygon in body space split into convex pieces of at most maxVertices points each, counter-
// clockwise, every one acceptable to Box2D. False with a reason (and out empty) when the input is
// degenerate (too few distinct points, no area, crossing edges, non-finite values). Reuses out's
// storage: a convex outline allocates nothing once out has held one as large.
bool DecomposePolygon(const std::vector<Vec2>& points, int maxVertices, float weldDistance,
                      std::vector<std::vector<Vec2>>& out, std::string& error);

// True when the points form a convex polygon, counter-clockwise, with 3..maxVertices points that
// are pairwise farther apart than weldDistance and an area above a small epsilon.
bool IsValidConvex(const std::vector<Vec2>& points, int maxVertices, float weldDistance);

// Cleans a polyline for a Box2D chain: drops points closer than minDistance to the previous one.
// Sets closed when the line comes back to its first point (the repeat is removed) and makes a
// closed line counter-clockwise. False with a reason when too few points are left.
bool PrepareChain(std::vector<Vec2>& points, float minDistance, bool& closed, std::string& error);

}  // namespace ln::detail
