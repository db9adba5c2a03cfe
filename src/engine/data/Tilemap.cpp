#include "engine/data/Tilemap.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"

namespace ln {

LN_DEFINE_TYPE(Tilemap)
void Tilemap::Describe(TypeBuilder<Tilemap>& t) {
    t.Field("color", &Tilemap::color)
        .Field("sortingLayerName", &Tilemap::sortingLayerName)
        .Field("sortingOrder", &Tilemap::sortingOrder)
        .Field("parallax", &Tilemap::parallax);
}

std::uint32_t Tilemap::CellAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

const Sprite* Tilemap::TileAt(int x, int y) const {
    const std::uint32_t index = TileData::Gid(CellAt(x, y));
    return index < tiles_.size() ? tiles_[index] : nullptr;
}

std::uint32_t Tilemap::FlipsAt(int x, int y) const { return TileData::Flips(CellAt(x, y)); }

std::size_t Tilemap::tileCount() const {
    return static_cast<std::size_t>(std::count_if(cells_.begin(), cells_.end(), [](std::uint32_t c) { return TileData::Gid(c) != 0; }));
}

void Tilemap::Resize(int width, int height, Vec2 cellSize, float pixelsPerUnit) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    cellSize_ = cellSize;
    pixelsPerUnit_ = pixelsPerUnit;
    cells_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
}

void Tilemap::SetTile(int x, int y, const Sprite* sprite, std::uint32_t flips) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    SetCell(x, y, sprite ? AddTile(sprite) | TileData::Flips(flips) : 0);
}

std::uint32_t Tilemap::AddTile(const Sprite* sprite) {
    if (!sprite) return 0;
    const auto it = std::find(tiles_.begin() + 1, tiles_.end(), sprite);
    if (it != tiles_.end()) return static_cast<std::uint32_t>(it - tiles_.begin());
    tiles_.push_back(sprite);
    return static_cast<std::uint32_t>(tiles_.size() - 1);
}

void Tilemap::SetCell(int x, int y, std::uint32_t indexAndFlips) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (TileData::Gid(indexAndFlips) >= tiles_.size()) indexAndFlips = 0;
    cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = indexAndFlips;
}

void Tilemap::OnCloned(const Component& original, const CloneMap&) {
    const auto& o = static_cast<const Tilemap&>(original);
    width_ = o.width_;
    height_ = o.height_;
    cellSize_ = o.cellSize_;
    pixelsPerUnit_ = o.pixelsPerUnit_;
    tiles_ = o.tiles_;
    cells_ = o.cells_;
}

}  // namespace ln
