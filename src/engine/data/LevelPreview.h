// A picture of a whole level, for review (lantern-ninja --headless --scene NAME --preview
// FILE.png): not the camera's view but every layer and object within the level's bounds.
// Build lists the bounds and what is drawn in them (no window or texture needed); SavePicture has
// the renderer draw it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace ln {

class Scene;

class LevelPreview {
public:
    struct Item {
        const Sprite* sprite = nullptr;
        // World-space corners of the quad: bottom-left, bottom-right, top-right, top-left.
        Vec2 corners[4];
        // The point of the sprite's rect shown at each corner, normalised (0, 0) = the rect's
        // bottom-left .. (1, 1) = top-right: flips and turns are already in these.
        Vec2 uv[4];
        Color color = Color::white();
    };
    struct Line {
        Vec2 a;
        Vec2 b;
        Color color;
    };
    struct Plan {
        Vec2 min{};  // world bounds of the picture
        Vec2 max{};
        Color background = Color::black();
        std::vector<Item> items;  // in drawing order
        std::vector<Line> lines;  // terrain outlines, drawn over everything (when asked for)
    };

    // The plan for a loaded level: its SceneSettings' world bounds (else the bounds of what it
    // draws), its background layers repeated across the level (far to near), then its tile maps
    // and sprite renderers by sorting layer, sorting order and scene order. Inactive objects and
    // disabled renderers are left out, and so are the screen's overlays (sprites on the "UI"
    // sorting layer, such as a fade over the view). With `terrain`, the outline of every Terrain
    // shape.
    static Plan Build(const Scene& scene, bool terrain = false);

    // The picture's size in pixels at `pixelsPerUnit`, scaled down so neither side exceeds
    // maxSide (a long level at 64 px per unit would be 51,200 px wide).
    static void ImageSize(const Plan& plan, float pixelsPerUnit, int maxSide, int& width, int& height);

    // Draws the active scene's whole level with the headless renderer into a PNG at
    // pixelsPerUnit (scaled down to maxSide): a target of the picture's size and a camera of its
    // own over the level's bounds, the level's own cameras, its screen-space canvases (the HUD) and
    // its "UI" sorting layer sprites switched off for the picture and everything put back
    // afterwards. False with err (no headless renderer, an empty level, a
    // file that cannot be written).
    static bool SavePicture(const std::string& path, std::string& err, float pixelsPerUnit = 32.0f, int maxSide = 8192);
};

}  // namespace ln
