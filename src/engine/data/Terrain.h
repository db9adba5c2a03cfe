// The static collision geometry of one level object: the merged tiles of a collision tile layer,
// or a shape drawn on a collision object layer. All shapes are in the object's local space
// (world units, y up) and already checked for the physics engine: boxes, convex polygons of at
// most 8 vertices, chains of points at least PolygonSplitter::kMinEdge apart, circles.
//
// The level loader fills it and turns it into static colliders on the same object (LevelPhysics),
// which carry the object's tag and layer; it stays as the level's own record of its terrain (the
// level preview draws it).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ln {

struct TerrainGeometry {
    struct Box {
        Vec2 center;
        Vec2 size;
        float angle = 0.0f;  // degrees, counter-clockwise
    };
    struct Chain {
        std::vector<Vec2> points;
        bool loop = false;  // a closed outline (the last point joins the first)
    };
    struct Circle {
        Vec2 center;
        float radius = 0.0f;
    };

    std::vector<Box> boxes;
    std::vector<std::vector<Vec2>> polygons;  // convex, counter-clockwise, 3..8 points
    std::vector<Chain> chains;
    std::vector<Circle> circles;

    std::size_t shapeCount() const { return boxes.size() + polygons.size() + chains.size() + circles.size(); }
    bool empty() const { return shapeCount() == 0; }
    // Local bounds of every shape (min, max); both zero when empty.
    void Bounds(Vec2& min, Vec2& max) const;
};

class Terrain : public Component {
    LN_TYPE(Terrain, Component)

public:
    TerrainGeometry geometry;
    // Solid to bodies (false: a trigger zone, from the "trigger" property).
    bool isTrigger = false;
    // Surface friction for the colliders made from it.
    float friction = 0.4f;

    void OnCloned(const Component& original, const CloneMap& map) override;
};

}  // namespace ln
