// Where a loaded level meets the physics module: the terrain geometry becomes static colliders
// and the scene settings (gravity, layer names, collision matrix) configure the world. The level
// loader calls these while it builds a level, before anything wakes; physics settings set then
// belong to the scene being built.
#pragma once

#include <array>
#include <string>

namespace ln {

class Terrain;
class SceneSettings;

class LevelPhysics {
public:
    // Static colliders for a Terrain's shapes on its own object, so they carry its tag and layer:
    // a BoxCollider2D per box, a PolygonCollider2D per convex piece, an EdgeCollider2D per chain
    // (an outer loop closes on its first point; a hole's loop, clockwise, becomes open lines solid
    // on both sides) and a CircleCollider2D per circle, with the Terrain's trigger flag and
    // friction. Shapes were checked when the level was read.
    static void AttachTerrainColliders(Terrain& terrain);
    // The level's named layers into the engine's layer table (LayerMask), so layer names in its
    // fields resolve while it is built.
    static void ApplyLayerNames(const SceneSettings& settings);
    // Gravity and the collision matrix of the level, for its physics world.
    static void ApplySceneSettings(const SceneSettings& settings);

    // The engine's layer names, to put back when a level that named layers fails to load.
    using LayerNames = std::array<std::string, 32>;
    static LayerNames SaveLayerNames();
    static void RestoreLayerNames(const LayerNames& names);
};

}  // namespace ln
