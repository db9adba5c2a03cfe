/*
 * Holds a grid of tile cells and turns the visible ones into textured quads. A loader first calls
 * Resize, which sets the scale and empties the grid, then fills cells through SetTile, or through
 * AddTile and SetCell. Each cell packs an index into tiles_ with its flip bits, and index 0 means
 * empty. When drawing, SubmitDraws maps the view back into the grid's local space, CellRange picks
 * the cells, and CellQuad gives corners and texture points for each.
 */
#include "engine/data/Tilemap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace ln {

LN_DEFINE_TYPE(Tilemap)
void Tilemap::Describe(TypeBuilder<Tilemap>& t) {
    // The grid, the tile table and the scale are not described as fields; OnCloned copies them
    // instead.
    t.Field("color", &Tilemap::color)
        .Field("sortingLayerName", &Tilemap::sortingLayerName)
        .Field("sortingOrder", &Tilemap::sortingOrder)
        .Field("parallax", &Tilemap::parallax);
}

std::uint32_t Tilemap::CellAt(int x, int y) const {
    // Outside the grid reads as 0, the same as an empty cell, so callers need no bounds check.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Rows are stored one after another: in a grid 10 wide, cell (3, 2) is entry 2 * 10 + 3 = 23.
    return cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

const Sprite* Tilemap::TileAt(int x, int y) const {
    // An empty cell gives index 0, whose table entry is null, so it needs no case of its own.
    const std::uint32_t index = TileData::Gid(CellAt(x, y));
    return index < tiles_.size() ? tiles_[index] : nullptr;
}

std::uint32_t Tilemap::FlipsAt(int x, int y) const { return TileData::Flips(CellAt(x, y)); }

std::size_t Tilemap::tileCount() const {
    return static_cast<std::size_t>(std::count_if(cells_.begin(), cells_.end(), [](std::uint32_t c) { return TileData::Gid(c) != 0; }));
}

// Drops all cell contents. Call it before AddTile, which uses pixelsPerUnit_ to measure tiles;
// that value must not be 0.
void Tilemap::Resize(int width, int height, Vec2 cellSize, float pixelsPerUnit) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    cellSize_ = cellSize;
    pixelsPerUnit_ = pixelsPerUnit;
    cells_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
}

void Tilemap::SetTile(int x, int y, const Sprite* sprite, std::uint32_t flips) {
    // Checked before AddTile, so a call outside the grid adds nothing to the tile table.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    SetCell(x, y, sprite ? AddTile(sprite) | TileData::Flips(flips) : 0);
}

std::uint32_t Tilemap::AddTile(const Sprite* sprite) {
    if (!sprite) return 0;
    // The search skips entry 0, the null that stands for no tile. It is linear, so filling by
    // index is cheaper for large maps.
    const auto it = std::find(tiles_.begin() + 1, tiles_.end(), sprite);
    if (it != tiles_.end()) return static_cast<std::uint32_t>(it - tiles_.begin());
    tiles_.push_back(sprite);
    // CellRange widens the view by this size; without it large tiles would vanish at the edges of
    // the view.
    largestTile_ = {std::max(largestTile_.x, sprite->rect.w / pixelsPerUnit_), std::max(largestTile_.y, sprite->rect.h / pixelsPerUnit_)};
    return static_cast<std::uint32_t>(tiles_.size() - 1);
}

void Tilemap::SetCell(int x, int y, std::uint32_t indexAndFlips) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // An index beyond the table empties the cell and drops its flips too.
    if (TileData::Gid(indexAndFlips) >= tiles_.size()) indexAndFlips = 0;
    cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = indexAndFlips;
}

void Tilemap::OnCloned(const Component& original, const CloneMap&) {
    const auto& o = static_cast<const Tilemap&>(original);
    width_ = o.width_;
    height_ = o.height_;
    cellSize_ = o.cellSize_;
    pixelsPerUnit_ = o.pixelsPerUnit_;
    // The clone gets its own table and cells, but both tables point to the same sprites.
    tiles_ = o.tiles_;
    largestTile_ = o.largestTile_;
    cells_ = o.cells_;
}

bool Tilemap::CellQuad(int x, int y, TileQuad& out) const {
    const std::uint32_t cell = CellAt(x, y);
    const std::uint32_t index = TileData::Gid(cell);
    if (index == 0 || index >= tiles_.size()) return false;
    const Sprite* s = tiles_[index];
    const Vec2 o = CellOrigin(x, y);
    const Vec2 size{s->rect.w / pixelsPerUnit_, s->rect.h / pixelsPerUnit_};
    out.sprite = s;
    out.corners[0] = o;
    out.corners[1] = {o.x + size.x, o.y};
    out.corners[2] = o + size;
    out.corners[3] = {o.x, o.y + size.y};
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Tiled moves the picture by the diagonal flip, then the horizontal, then the vertical one;
    // the point shown at a corner is found by undoing them in the reverse order. The diagonal
    // flip mirrors across the picture's top-left to bottom-right diagonal, which in these y-up
    // coordinates is (u, v) -> (1 - v, 1 - u).
    for (int i = 0; i < 4; ++i) {
        // With diagonal and horizontal flips, corner 0 goes from (0, 0) to (1, 0) and stays there,
        // so the bottom-left shows the picture's bottom-right: a quarter turn clockwise.
        Vec2 t = uv[i];
        if (cell & TileData::kFlipVertical) t.y = 1 - t.y;
        if (cell & TileData::kFlipHorizontal) t.x = 1 - t.x;
        if (cell & TileData::kFlipDiagonal) t = {1 - t.y, 1 - t.x};
        out.uv[i] = t;
    }
    return true;
}

void Tilemap::CellRange(Vec2 localMin, Vec2 localMax, int& x0, int& y0, int& x1, int& y1) const {
    // A tile is drawn from its cell's bottom-left corner up and right, so a large one reaches
    // into the view from cells left of it and below it.
    const float cw = cellSize_.x > 0 ? cellSize_.x : 1, ch = cellSize_.y > 0 ? cellSize_.y : 1;
    // Clamping as double comes before the cast, since a huge value would not fit an int.
    auto clampTo = [](double v, int hi) { return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(hi))); };
    // With cells 1 wide, a largest tile 2 wide and a view starting at 3.5, this gives floor(2.5) =
    // 2: the tile in column 2 reaches to 4.
    x0 = clampTo(std::floor((localMin.x - std::max(largestTile_.x - cw, 0.0f)) / cw), width_);
    x1 = clampTo(std::ceil(localMax.x / cw), width_);
    y0 = clampTo(std::floor(-localMax.y / ch), height_);
    y1 = clampTo(std::ceil((-localMin.y + std::max(largestTile_.y - ch, 0.0f)) / ch), height_);
}

void Tilemap::SubmitDraws(DrawList& list, const RenderView& view) {
    if (width_ == 0 || height_ == 0 || color.a <= 0.0f) return;
    Affine2D local = transform().localToWorldMatrix();
    // With a parallax of 0.25 and the camera at x = 8, the layer moves by 0.75 * 8 = 6.
    if (view.camera && (parallax.x != 1.0f || parallax.y != 1.0f)) {
        const Vec3 cam = view.camera->transform().position();
        local.tx += (1.0f - parallax.x) * cam.x;
        local.ty += (1.0f - parallax.y) * cam.y;
    }
    const Affine2D toTarget = view.worldToTarget * local;
    // A map scaled to nothing has no inverse to find the view with.
    if (toTarget.Determinant() == 0.0f) return;
    // The view's rectangle in the map's local space picks the cells to draw.
    const Affine2D toLocal = toTarget.Inverse();
    Vec2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    const float w = static_cast<float>(view.targetWidth), h = static_cast<float>(view.targetHeight);
    // All four corners are needed, because a rotated map turns the view into a slanted rectangle.
    for (const Vec2 c : {Vec2{0, 0}, Vec2{w, 0}, Vec2{0, h}, Vec2{w, h}}) {
        const Vec2 p = toLocal.Apply(Vec3{c});
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    int x0, y0, x1, y1;
    CellRange(mn, mx, x0, y0, x1, y1);
    list.SetKey(SpriteRenderer::SortingLayerIndex(sortingLayerName), sortingOrder, drawSequence());
    TileQuad q;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (!CellQuad(x, y, q) || !q.sprite->atlas) continue;
            const Texture* tex = Renderer::AtlasTexture(*q.sprite->atlas);
            const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
            const PixelRect& r = q.sprite->rect;
            // Sprite-rect points (y up) to texture coordinates (v down).
            Vec2 uvs[4];
            for (int i = 0; i < 4; ++i)
                uvs[i] = {(static_cast<float>(r.x) + q.uv[i].x * static_cast<float>(r.w)) / tw,
                          (static_cast<float>(r.y) + (1.0f - q.uv[i].y) * static_cast<float>(r.h)) / th};
            list.AddQuad(tex, toTarget, q.corners, uvs, color);
        }
}

}  // namespace ln
