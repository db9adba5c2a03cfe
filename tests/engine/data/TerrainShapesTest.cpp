// Terrain geometry: merging solid tiles into few rectangles, tracing outlines, and checking and
// splitting drawn polygons before they reach the physics engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/PolygonSplitter.h"
#include "engine/data/TerrainShapes.h"

namespace {

// A grid from rows of text: '#' solid, '.' empty (row 0 is the top).
ln::TileGrid Grid(const std::vector<std::string>& rows) {
    // The width comes from the first row, so the list must not be empty and no later row may be
    // shorter than the first.
    ln::TileGrid g(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) g.Set(x, y, rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#');
    return g;
}

// Every solid cell covered exactly once, nothing else covered.
void ExpectExactCover(const ln::TileGrid& g, const std::vector<ln::CellRect>& rects) {
    // A count per cell instead of a flag, so two overlapping rectangles show as 2 and a gap as 0.
    // Cells lie row by row: cell (3, 2) of a 10-wide grid is index 23.
    std::vector<int> cover(g.solid.size(), 0);
    for (const auto& r : rects)
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) ++cover[static_cast<std::size_t>(y * g.width + x)];
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            EXPECT_EQ(cover[static_cast<std::size_t>(y * g.width + x)], g.at(x, y) ? 1 : 0) << "cell " << x << "," << y;
}

TEST(TerrainShapesTest, FilledBlockOfTwentyByFiveIsOneCollider) {
    ln::TileGrid g(30, 8);
    for (int y = 2; y < 7; ++y)
        for (int x = 5; x < 25; ++x) g.Set(x, y);
    const auto rects = ln::TerrainShapes::MergeRectangles(g);
    ASSERT_EQ(rects.size(), 1u);
    // The rectangle is in grid cells with y counted down from the top row, unlike the outline
    // below, whose y counts up.
    EXPECT_EQ(rects[0], (ln::CellRect{5, 2, 20, 5}));
    const auto loops = ln::TerrainShapes::TraceOutlines(g);
    ASSERT_EQ(loops.size(), 1u);
    // Counter-clockwise in y-up corners: the grid is 8 rows, the block spans y 1..6.
    const std::vector<ln::GridPoint> expected = {{5, 1}, {25, 1}, {25, 6}, {5, 6}};
    // Rows 2 to 6 become heights 8 - 7 = 1 to 8 - 2 = 6. Comparing the whole vector also fixes the
    // starting corner and the direction.
    EXPECT_EQ(loops[0], expected);
}

TEST(TerrainShapesTest, MergingCoversEveryShapeExactlyWithFewRectangles) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::size_t maxRects;
    };
    // The limits follow from the shapes: the pit needs a floor and two walls, the ring two full
    // rows and two single side cells, and the checkerboard's six cells share no edge, so none can
    // merge.
    const Case cases[] = {
        {"ground with a step", {"..........", "......####", "##########", "##########"}, 2},
        {"an L", {"#...", "#...", "####"}, 2},
        {"a pit", {"###..###", "###..###", "########"}, 3},
        {"a checkerboard", {"#.#.", ".#.#", "#.#."}, 6},
        {"a ring", {"#####", "#...#", "#####"}, 4},
        {"nothing", {"....", "...."}, 0},
    };
    for (const Case& c : cases) {
        const ln::TileGrid g = Grid(c.rows);
        const auto rects = ln::TerrainShapes::MergeRectangles(g);
        // An upper limit, so a tighter merge still passes; the exact cover below keeps a low count
        // from being reached by dropping cells.
        EXPECT_LE(rects.size(), c.maxRects) << c.what;
        ExpectExactCover(g, rects);
    }
}

TEST(TerrainShapesTest, OutlinesKeepSolidOnTheLeftAndSeparateCornerTouches) {
    // A ring: the outer boundary counter-clockwise (positive area), the hole clockwise.
    auto area = [](const std::vector<ln::GridPoint>& loop) {
        // Shoelace sum: twice the signed area, positive for a counter-clockwise loop. The unit
        // square (0,0), (1,0), (1,1), (0,1) sums to 2 and returns 1.
        long long a = 0;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const auto p = loop[i], q = loop[(i + 1) % loop.size()];
            a += static_cast<long long>(p.x) * q.y - static_cast<long long>(q.x) * p.y;
        }
        return a / 2;
    };
    auto ring = ln::TerrainShapes::TraceOutlines(Grid({"#####", "#...#", "#####"}));
    ASSERT_EQ(ring.size(), 2u);
    std::vector<long long> areas = {area(ring[0]), area(ring[1])};
    // Sorted so that the order of the loops does not matter. The outer loop is 5 * 3 = 15, the
    // hole 3 * 1 = 3 with a negative sign; their sum, 12, is the number of solid cells.
    std::sort(areas.begin(), areas.end());
    EXPECT_EQ(areas, (std::vector<long long>{-3, 15}));
    for (const auto& loop : ring) EXPECT_EQ(loop.size(), 4u);

    // Two cells touching at one corner give two squares, not a figure eight.
    auto diagonal = ln::TerrainShapes::TraceOutlines(Grid({".#", "#."}));
    ASSERT_EQ(diagonal.size(), 2u);
    for (const auto& loop : diagonal) {
        EXPECT_EQ(loop.size(), 4u);
        EXPECT_EQ(area(loop), 1);
    }
    // Steps: collinear corners are dropped.
    auto steps = ln::TerrainShapes::TraceOutlines(Grid({"#...", "##..", "####"}));
    ASSERT_EQ(steps.size(), 1u);
    // The corners left are (0,0), (4,0), (4,1), (2,1), (2,2), (1,2), (1,3) and (0,3); the area
    // equals the 1 + 2 + 4 solid cells.
    EXPECT_EQ(steps[0].size(), 8u);
    EXPECT_EQ(area(steps[0]), 7);
}

float TotalArea(const std::vector<std::vector<ln::Vec2>>& pieces) {
    // The areas are signed, so a clockwise piece would lower the total and fail the comparison
    // with the expected area.
    float a = 0;
    for (const auto& p : pieces) a += ln::PolygonSplitter::SignedArea(p);
    return a;
}

TEST(PolygonSplitterTest, PolygonsBecomeConvexCounterClockwisePiecesWithinTheVertexLimit) {
    struct Case {
        const char* what;
        std::vector<ln::Vec2> points;
        std::size_t pieces;  // exact count, 0 = any
        float area;
    };
    // Twelve corners exceed the 8 a piece may have. One cut adds two corners, 14 in total, which
    // two pieces can share as 7 and 7 or 8 and 6.
    std::vector<ln::Vec2> circle12;
    for (int i = 0; i < 12; ++i)
        circle12.push_back({2 * std::cos(i * ln::Mathf::PI / 6), 2 * std::sin(i * ln::Mathf::PI / 6)});
    // The L is 2 * 2 less a unit square, the comb a 5 by 1 base plus three unit teeth. The
    // clockwise square has signed area -1 as given and must come out as +1.
    const Case cases[] = {
        {"a square, clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1},
        {"a square with a repeated point and a point on an edge", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
        {"an L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2, 3},
        {"a twelve-sided disc", circle12, 2, 12.0f},
        {"a comb", {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 0, 8},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<ln::Vec2>> pieces;
        std::string err;
        ASSERT_TRUE(ln::PolygonSplitter::Split(c.points, pieces, err)) << c.what << ": " << err;
        if (c.pieces) {
            EXPECT_EQ(pieces.size(), c.pieces) << c.what;
        }
        EXPECT_NEAR(TotalArea(pieces), c.area, 1e-3f * c.area) << c.what;
        for (const auto& p : pieces) {
            EXPECT_GE(p.size(), 3u) << c.what;
            EXPECT_LE(p.size(), 8u) << c.what;
            EXPECT_TRUE(ln::PolygonSplitter::IsConvex(p)) << c.what;
            // The modulo closes the loop, so the edge from the last point back to the first is
            // measured too.
            for (std::size_t i = 0; i < p.size(); ++i)
                EXPECT_GE(ln::Vec2::Distance(p[i], p[(i + 1) % p.size()]), ln::PolygonSplitter::kMinEdge) << c.what;
        }
    }
    // The disc's area is that of the regular 12-gon of radius 2: 3 r^2.
}

TEST(PolygonSplitterTest, BadPolygonsAndChainsAreRefused) {
    struct Case {
        const char* what;
        std::vector<ln::Vec2> points;
        const char* message;
    };
    // The bow tie's two halves wind opposite ways and its signed area is 0, so this case also
    // shows that a crossing is reported ahead of a missing area.
    const Case cases[] = {
        {"a bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, "crosses itself"},
        {"points on a line", {{0, 0}, {1, 0}, {2, 0}}, "has no area"},
        {"two points", {{0, 0}, {1, 1}}, "has no area"},
        {"points closer than the welding distance", {{0, 0}, {0.001f, 0}, {0.001f, 0.001f}}, "has no area"},
        {"a sliver", {{0, 0}, {10, 0}, {10, 0.00001f}}, "has no area"},
        {"not a number", {{0, 0}, {1, 0}, {NAN, 1}}, "not a number"},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<ln::Vec2>> pieces;
        std::string err;
        EXPECT_FALSE(ln::PolygonSplitter::Split(c.points, pieces, err)) << c.what;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.what << ": " << err;
    }
    std::vector<ln::Vec2> chain;
    std::string err;
    // (0.001, 0) is welded to its neighbour and the repeated (1, 0) collapses, which leaves three
    // of the five points.
    EXPECT_TRUE(ln::PolygonSplitter::CleanChain({{0, 0}, {0.001f, 0}, {1, 0}, {1, 0}, {2, 1}}, chain, err));
    EXPECT_EQ(chain.size(), 3u);
    EXPECT_FALSE(ln::PolygonSplitter::CleanChain({{0, 0}, {0.002f, 0}}, chain, err));
    EXPECT_NE(err.find("needs two points"), std::string::npos);
}

}  // namespace
