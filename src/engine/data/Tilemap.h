// The tiles of one Tiled tile layer, as the renderer draws them: a grid of cells, each naming a
// tile of the map's own tile table (a sprite) with the flip flags Tiled stored with it.
//
// Layout, in the object's local space (world units, y up): the object's origin is the top-left
// corner of cell (0, 0); column x runs right, row y runs down, so cell (x, y) covers
//   [x * cellSize.x, (x + 1) * cellSize.x] x [-(y + 1) * cellSize.y, -y * cellSize.y].
// A tile whose sprite is larger than a cell is drawn with its bottom-left corner at the cell's
// bottom-left corner, sprite pixels / pixelsPerUnit in size (as Tiled draws it).
//
// Flips of a cell, as Tiled applies them to the tile's picture in this order: diagonal (mirror
// across the picture's top-left to bottom-right diagonal), then horizontal (mirror x), then
// vertical (mirror y). Diagonal + horizontal is a quarter turn clockwise, diagonal + vertical a
// quarter turn counter-clockwise. CellQuad gives each corner's texture point with the flips applied.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/TileData.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace ln {

// One cell as the renderer draws it: a quad in the tilemap's local space and the point of the
// tile's sprite rect shown at each corner (normalised, (0, 0) = the rect's bottom-left), with the
// cell's flips already applied.
struct TileQuad {
    const Sprite* sprite = nullptr;
    Vec2 corners[4];  // bottom-left, bottom-right, top-right, top-left
    Vec2 uv[4];
};

// Drawn by the renderer like sprite renderers (sorting layer, order in layer, creation order):
// only the cells in the camera's view, as quads of their tiles' atlas, shifted by the parallax.
class Tilemap : public Component, public DrawSource {
    LN_TYPE(Tilemap, Component)

public:
    // Drawing: tint (the layer's tint colour, its opacity in alpha), sorting as sprite renderers.
    Color color = Color::white();
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // How far the layer moves with the camera (Tiled's parallax factor: 1 moves with the world,
    // 0 stays fixed on screen).
    Vec2 parallax{1, 1};

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 cellSize() const { return cellSize_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The tile table: index 0 is "no tile"; cells hold 1-based indices into it.
    const std::vector<const Sprite*>& tiles() const { return tiles_; }

    // The tile sprite of a cell (null when empty or outside), and its flip flags
    // (TileData::kFlipHorizontal, kFlipVertical, kFlipDiagonal).
    const Sprite* TileAt(int x, int y) const;
    std::uint32_t FlipsAt(int x, int y) const;
    // Raw cell: tile index in the low 28 bits, flip flags in the top bits.
    std::uint32_t CellAt(int x, int y) const;
    // Bottom-left corner of a cell, local space.
    Vec2 CellOrigin(int x, int y) const { return {x * cellSize_.x, -(y + 1) * cellSize_.y}; }
    // Local bounds of the whole grid (min, max).
    Vec2 localMin() const { return {0, -height_ * cellSize_.y}; }
    Vec2 localMax() const { return {width_ * cellSize_.x, 0}; }
    std::size_t tileCount() const;  // non-empty cells

    // Drawing: the quad of a cell (false for an empty one), and the cells whose tiles can reach
    // into a local-space rectangle (the camera's view): columns [x0, x1), rows [y0, y1), clamped
    // to the grid and widened for tiles larger than a cell.
    bool CellQuad(int x, int y, TileQuad& out) const;
    void CellRange(Vec2 localMin, Vec2 localMax, int& x0, int& y0, int& x1, int& y1) const;

    // Building (the level loader): a grid of width x height empty cells.
    void Resize(int width, int height, Vec2 cellSize, float pixelsPerUnit);
    // Puts a tile (its sprite) with flip flags at a cell; null clears the cell.
    void SetTile(int x, int y, const Sprite* sprite, std::uint32_t flips = 0);
    // The table index of a sprite, added when new (for loaders that fill cells by index).
    std::uint32_t AddTile(const Sprite* sprite);
    void SetCell(int x, int y, std::uint32_t indexAndFlips);

    void OnCloned(const Component& original, const CloneMap& map) override;
    void OnEnable() override { RegisterWorldDraw(); }
    void OnDisable() override { UnregisterDraw(); }
    // Appends the visible cells. A layer with a parallax factor p is drawn moved by (1 - p)
    // times the camera's position, so it follows the camera by that share.
    void SubmitDraws(DrawList& list, const RenderView& view) override;

private:
    int width_ = 0;
    int height_ = 0;
    Vec2 cellSize_{1, 1};
    float pixelsPerUnit_ = 64.0f;
    std::vector<const Sprite*> tiles_{nullptr};
    Vec2 largestTile_{};  // the largest tile's size, local units
    std::vector<std::uint32_t> cells_;
};

}  // namespace ln
