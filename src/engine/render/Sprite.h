// Sprites: named rectangles of an atlas image, with a pivot and a pixels-per-unit scale.
// Atlases are described by JSON files under assets/sprites/ (see docs/art.md):
//   {"image": "hero_leo.png", "pixelsPerUnit": 100,
//    "sprites": [{"name": "leo_run_0", "rect": [x, y, w, h], "pivot": [0.5, 0]}, ...]}
// rect is in pixels from the image's top-left; pivot is normalised from the bottom-left.
// Sprites and atlases belong to the asset database and live for the whole run, so components
// hold them as plain `const Sprite*`.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace ln {

struct SpriteAtlas {
    std::string name;       // file stem: "hero_leo"
    std::string imagePath;  // absolute path of the PNG
    float pixelsPerUnit = 100.0f;
    // The renderer's texture for this atlas, created on first draw.
    mutable std::shared_ptr<void> texture;
    // Its silhouette (the same image in white, alpha kept) for sprites drawn with a fill colour,
    // made the first time one of its sprites flashes.
    mutable std::shared_ptr<void> silhouette;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct Sprite {
    std::string name;
    const SpriteAtlas* atlas = nullptr;
    PixelRect rect;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    // Size in world units.
    Vec2 size() const { return {static_cast<float>(rect.w) / pixelsPerUnit, static_cast<float>(rect.h) / pixelsPerUnit}; }
};

}  // namespace ln
