// Where a loaded level meets the physics module: the terrain geometry becomes static colliders
// and the scene settings (gravity, layer names, collision matrix) configure the world. The level
// loader calls these once the level's objects are built, before anything wakes.
#pragma once

#include <string>

namespace ln {

class Terrain;
class SceneSettings;

class LevelPhysics {
public:
    // Static colliders for a Terrain's shapes on its own object (so they carry its tag and
    // layer): one box, polygon, edge chain or circle collider per shape. False with err when
    // the physics module refuses a shape.
    static bool AttachTerrainColliders(Terrain& terrain, std::string& err);
    // Gravity, layer names and the collision matrix of the level, for the physics world.
    static void ApplySceneSettings(const SceneSettings& settings);
};

}  // namespace ln
