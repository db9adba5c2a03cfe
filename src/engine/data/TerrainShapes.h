// Terrain from tiles: the solid cells of a tile layer merged into few shapes, so a level of
// thousands of tiles gives the physics engine tens of colliders.
//
// Cells are addressed as Tiled writes them: column x from the left, row y from the top.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace ln {

struct TileGrid {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> solid;  // width * height, row by row from the top; non-zero = solid

    TileGrid() = default;
    TileGrid(int w, int h) : width(w), height(h), solid(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0) {}
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && solid[static_cast<std::size_t>(y) * width + x] != 0;
    }
    void Set(int x, int y, bool value = true) { solid[static_cast<std::size_t>(y) * width + x] = value ? 1 : 0; }
};

// A rectangle of cells: top-left cell (x, y), w columns wide, h rows tall.
struct CellRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const CellRect&) const = default;
};

// A corner of the cell grid in y-up units: (0, 0) is the bottom-left corner of the bottom-left
// cell, (width, height) the top-right corner of the grid.
struct GridPoint {
    int x = 0;
    int y = 0;
    bool operator==(const GridPoint&) const = default;
};

class TerrainShapes {
public:
    // Greedy merge: each unclaimed solid cell (row by row from the top) grows right as far as the
    // row stays solid, then down while the whole span below is solid. Rectangles never overlap and
    // cover every solid cell exactly once; a filled block becomes one rectangle.
    static std::vector<CellRect> MergeRectangles(const TileGrid& grid);

    // The boundary of the solid region as closed loops of corners with collinear corners removed:
    // outer boundaries run counter-clockwise and holes clockwise (y up), so the solid is always
    // on the left of the direction of travel and the right-hand normal points out of the solid,
    // as one-sided chain colliders want. Each loop starts at its lowest, then leftmost corner. Regions touching only at a corner get separate loops.
    static std::vector<std::vector<GridPoint>> TraceOutlines(const TileGrid& grid);
};

}  // namespace ln
