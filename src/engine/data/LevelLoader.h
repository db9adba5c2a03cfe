// Levels: Tiled JSON maps (.tmj) built into scenes. See docs/levels.md for what a designer
// writes; in short:
//   - tile layers become a Tilemap (drawn) and, with the layer property "collision", a Terrain of
//     merged shapes and their static colliders, carrying the layer's "tag" and "layer";
//   - objects whose class (or older "type") names a prefab become instances of it, their custom
//     properties set fields ("Component.field" or "field"), object-typed properties reference
//     other placed objects; objects without a class are plain marker objects with their name
//     (shapes on a collision object layer become Terrain);
//   - map properties are the scene settings (SceneSettings on the root object "SceneSettings");
//     gravity, layer names and the collision matrix go to the physics world.
// Map pixels convert to world units by the setting pixelsPerUnit (default: the tile width, so a
// tile is 1 x 1). Tiled's y axis points down, the world's up: the bottom edge of the map's tile
// area is y = 0 and a map pixel (px, py) is at world (px, mapHeight - py) / pixelsPerUnit.
#pragma once

#include <string>

#include "engine/core/Type.h"

namespace ln {

class LevelLoader {
public:
    // Builds a map file into the scene being built (call it from a scene builder), else into the
    // active scene. False with err naming the file, the object (id and name) and the field or
    // value at fault; what it built is then left to the caller to discard (the engine discards a
    // scene whose builder fails, so nothing of a broken level ever runs).
    static bool Build(const std::string& mapFile, std::string& err);
    // The same from a parsed map; mapFile names it in messages and anchors its relative paths.
    static bool BuildJson(const Json& map, const std::string& mapFile, std::string& err);

    // Makes every level under scenes/ loadable by name, without regard to case
    // (SceneManager::LoadScene("truc1") builds scenes/.../Truc1.tmj as the scene "Truc1").
    static void RegisterSceneProvider();
};

}  // namespace ln
