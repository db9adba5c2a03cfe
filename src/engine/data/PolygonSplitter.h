// Checks the polygons and chains drawn in a level before they reach the physics engine, which
// asserts on bad ones: pieces must be convex, counter-clockwise, of 3 to 8 vertices (Box2D's
// limit), without slivers or points closer than its welding distance.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace ln {

class PolygonSplitter {
public:
    static constexpr int kMaxVertices = 8;           // b2_maxPolygonVertices
    static constexpr int kMaxInputVertices = 256;    // a drawn outline larger than this is refused
    static constexpr float kMinEdge = 0.01f;         // world units; twice Box2D's linear slop
    static constexpr float kMinArea = 1e-4f;         // world units squared

    // Cleans a simple polygon (drops repeated and collinear points), checks it does not cross
    // itself and is not degenerate, and splits it into convex pieces of at most maxVertices,
    // each counter-clockwise. False with err ("crosses itself", "has no area", ...) otherwise.
    static bool Split(const std::vector<Vec2>& points, std::vector<std::vector<Vec2>>& pieces, std::string& err,
                      int maxVertices = kMaxVertices);

    // Cleans a polyline for an edge chain: drops points closer than kMinEdge to the previous
    // one. False with err when fewer than two points remain.
    static bool CleanChain(const std::vector<Vec2>& points, std::vector<Vec2>& out, std::string& err);

    static float SignedArea(const std::vector<Vec2>& points);
    static bool IsConvex(const std::vector<Vec2>& points);  // counter-clockwise and strictly convex
};

}  // namespace ln
