#include "engine/data/LevelPhysics.h"

#include "engine/data/SceneSettings.h"
#include "engine/data/Terrain.h"

namespace ln {

// The physics module (Rigidbody2D, the colliders, Physics2D's layers and matrix) is not part of
// the engine yet. Until it is, a level keeps its checked terrain geometry on its Terrain
// components and its settings on SceneSettings, where the physics module will read them; these
// functions are the one place that will hand them over.

bool LevelPhysics::AttachTerrainColliders(Terrain&, std::string&) { return true; }

void LevelPhysics::ApplySceneSettings(const SceneSettings&) {}

}  // namespace ln
