/*
 * Registers the terrain component's editable fields, copies its shapes to clones and computes the
 * box around them.
 */
#include "engine/data/Terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeBuilder.h"

namespace ln {

LN_DEFINE_TYPE(Terrain)
void Terrain::Describe(TypeBuilder<Terrain>& t) {
    t.Field("isTrigger", &Terrain::isTrigger).Field("friction", &Terrain::friction);
}

// Describe does not list geometry, so it is copied here; the clone gets its own vectors. The cast
// needs original to be a Terrain.
void Terrain::OnCloned(const Component& original, const CloneMap&) {
    geometry = static_cast<const Terrain&>(original).geometry;
}

void TerrainGeometry::Bounds(Vec2& min, Vec2& max) const {
    bool any = false;
    auto add = [&](Vec2 p) {
        // The first point sets both corners; starting from zero would pull the origin into the
        // bounds of distant shapes.
        if (!any) {
            min = max = p;
            any = true;
            return;
        }
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    };
    for (const Box& b : boxes) {
        // A turned box is bounded by its half diagonal; an upright one exactly.
        const Vec2 h = b.angle == 0.0f ? b.size * 0.5f : Vec2{1, 1} * (b.size.Magnitude() * 0.5f);
        // A 6 x 8 box reaches 3 and 4 from its centre when upright, and 5 both ways when turned.
        add(b.center - h);
        add(b.center + h);
    }
    for (const auto& p : polygons)
        for (const Vec2 v : p) add(v);
    for (const Chain& c : chains)
        for (const Vec2 v : c.points) add(v);
    for (const Circle& c : circles) {
        add(c.center - Vec2{c.radius, c.radius});
        add(c.center + Vec2{c.radius, c.radius});
    }
    if (!any) min = max = Vec2{};
}

}  // namespace ln
