#include "engine/data/TerrainShapes.h"

#include <algorithm>
#include <unordered_map>

namespace ln {

std::vector<CellRect> TerrainShapes::MergeRectangles(const TileGrid& grid) {
    std::vector<CellRect> out;
    std::vector<std::uint8_t> claimed(grid.solid.size(), 0);
    auto free = [&](int x, int y) { return grid.at(x, y) && !claimed[static_cast<std::size_t>(y) * grid.width + x]; };
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) {
            if (!free(x, y)) continue;
            int w = 1;
            while (free(x + w, y)) ++w;
            int h = 1;
            for (;; ++h) {
                bool rowFree = y + h < grid.height;
                for (int i = 0; rowFree && i < w; ++i) rowFree = free(x + i, y + h);
                if (!rowFree) break;
            }
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i) claimed[static_cast<std::size_t>(y + j) * grid.width + x + i] = 1;
            out.push_back({x, y, w, h});
        }
    return out;
}

namespace {

struct Edge {
    GridPoint a;
    GridPoint b;
    bool used = false;
};

std::uint64_t Key(GridPoint p) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.x)) << 32) | static_cast<std::uint32_t>(p.y);
}

int Cross(GridPoint o, GridPoint a, GridPoint b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

}  // namespace

std::vector<std::vector<GridPoint>> TerrainShapes::TraceOutlines(const TileGrid& grid) {
    // Every side of a solid cell that faces an empty cell is an edge, directed so the solid is on
    // its left. Rows are flipped to y up: row r spans y = height - r - 1 .. height - r.
    std::vector<Edge> edges;
    for (int r = 0; r < grid.height; ++r)
        for (int x = 0; x < grid.width; ++x) {
            if (!grid.at(x, r)) continue;
            const int y = grid.height - r - 1;
            if (!grid.at(x, r + 1)) edges.push_back({{x, y}, {x + 1, y}});              // bottom
            if (!grid.at(x + 1, r)) edges.push_back({{x + 1, y}, {x + 1, y + 1}});      // right
            if (!grid.at(x, r - 1)) edges.push_back({{x + 1, y + 1}, {x, y + 1}});      // top
            if (!grid.at(x - 1, r)) edges.push_back({{x, y + 1}, {x, y}});              // left
        }
    std::unordered_multimap<std::uint64_t, std::size_t> from;
    from.reserve(edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i) from.emplace(Key(edges[i].a), i);

    std::vector<std::vector<GridPoint>> loops;
    for (std::size_t start = 0; start < edges.size(); ++start) {
        if (edges[start].used) continue;
        std::vector<GridPoint> loop;
        std::size_t cur = start;
        while (!edges[cur].used) {
            Edge& e = edges[cur];
            e.used = true;
            loop.push_back(e.a);
            // Where two regions touch at a corner a point has two outgoing edges: take the left
            // turn, which stays around the same cell and keeps the loops apart.
            std::size_t next = cur;
            int best = -2;
            auto range = from.equal_range(Key(e.b));
            for (auto it = range.first; it != range.second; ++it) {
                const Edge& n = edges[it->second];
                if (n.used && it->second != start) continue;
                const int c = Cross(e.a, e.b, n.b);
                const int turn = c > 0 ? 1 : (c == 0 ? 0 : -1);
                if (turn > best) {
                    best = turn;
                    next = it->second;
                }
            }
            if (next == cur) break;
            cur = next;
        }
        // Drop corners that lie on a straight run.
        std::vector<GridPoint> simple;
        const std::size_t n = loop.size();
        for (std::size_t i = 0; i < n; ++i) {
            const GridPoint prev = loop[(i + n - 1) % n];
            const GridPoint next = loop[(i + 1) % n];
            if (Cross(prev, loop[i], next) != 0) simple.push_back(loop[i]);
        }
        if (simple.size() < 3) continue;
        // Start each loop at its lowest, then leftmost corner, so the result does not depend on
        // the order edges were found in.
        const auto first = std::min_element(simple.begin(), simple.end(), [](GridPoint a, GridPoint b) {
            return a.y != b.y ? a.y < b.y : a.x < b.x;
        });
        std::rotate(simple.begin(), first, simple.end());
        loops.push_back(std::move(simple));
    }
    return loops;
}

}  // namespace ln
