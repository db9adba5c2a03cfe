// The settings of a level, from its map's custom properties: units, gravity, layer names and the
// collision matrix, the camera, music and background layers. The level loader puts it on a root
// object named "SceneSettings" and hands gravity, layer names and the matrix to the physics world
// (LevelPhysics); the camera, music and backgrounds read it when the scene has loaded
// (SceneSettings::Find()).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ln {

class Scene;

class SceneSettings : public Component {
    LN_TYPE(SceneSettings, Component)

public:
    static constexpr int kLayerCount = 32;
    // The ranges a level may set (outside them it does not load, the setting named).
    static constexpr double kMinPixelsPerUnit = 0.01;
    static constexpr double kMaxPixelsPerUnit = 100000.0;
    static constexpr double kMinCameraSize = 0.01;
    static constexpr double kMaxCameraSize = 10000.0;

    SceneSettings();

    // Map pixels per world unit (default: the map's tile width, so a tile is 1 x 1).
    float pixelsPerUnit = 64.0f;
    // World gravity, units per second squared.
    Vec2 gravity{0.0f, -9.81f};
    // Name of each physics layer by index (0..31); "" for an unnamed layer.
    std::vector<std::string> layerNames;
    // Bit j of entry i is set when layers i and j collide (kept symmetric).
    std::vector<int> collisionMatrix;
    // Orthographic size of the camera (half the visible height, world units).
    float cameraSize = 5.0f;
    // The camera's centre stays inside the level's view of these bounds (default: the level).
    Vec2 cameraBoundsMin{};
    Vec2 cameraBoundsMax{};
    // What the level covers: every tile layer, object and terrain shape (set by the loader).
    Vec2 worldBoundsMin{};
    Vec2 worldBoundsMax{};
    // Music clip name ("theme_truc"), empty for none.
    std::string music;
    // Background sprites, far to near, each with how much it follows the camera (0 fixed, 1 world).
    std::vector<std::string> backgroundLayers;
    std::vector<float> backgroundParallax;
    Color backgroundColor = Color::black();
    // The script that writes this level ("tools/levels/truc3.py"), empty for a level edited in
    // Tiled: a generated level is changed in its script and written again, never by hand.
    std::string generatedBy;

    // A layer's index by name or number ("Player", "8"): this level's names first, then the
    // engine's layer table (LayerMask); -1 when unknown.
    int LayerIndex(std::string_view nameOrNumber) const;
    bool Collide(int a, int b) const;
    void SetCollision(int a, int b, bool collide);

    // Sets a setting from a map property. Besides every field by name (values as field codecs
    // take them), the text forms designers write in Tiled:
    //   layerNames       "8:Player, 9:Enemy, 10:Ground"   (names the listed layers only)
    //   ignoreCollisions "Player/Enemy, Enemy/Enemy"      (pairs that do not collide)
    //   cameraBounds     "minX, minY, maxX, maxY"
    // False with err for an unknown setting or a bad value.
    bool SetProperty(const std::string& name, const Json& value, FieldContext& ctx, std::string& err);

    // The settings of the scene being built, else of the active scene; null when it has none.
    static SceneSettings* Find();
    static SceneSettings* FindIn(const Scene& scene);
    // A layer by name or number: the current level's names, else the engine's layer table.
    static int ResolveLayer(std::string_view nameOrNumber);
};

}  // namespace ln
