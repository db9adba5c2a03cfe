/*
 * Cuts a simple polygon into convex pieces with a limited number of vertices, and tidies open
 * chains of points. Split validates and cleans the outline, rejects crossings and tiny areas, and
 * turns it counter-clockwise, which the later steps depend on. An outline that is already convex
 * and small enough is returned whole; otherwise it is clipped into triangles that are merged again
 * while the result stays convex. Triangles and merged pieces are lists of indices into the cleaned
 * points, so shared edges are matched exactly, without comparing coordinates. The functions keep
 * no state between calls.
 */
#include "engine/data/PolygonSplitter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ln {
namespace {

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a.
// With o (0, 0), a (1, 0) and b (0, 1) it is 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Proper or touching intersection of segments ab and cd.
bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // Each pair tells on which side of one segment the other's ends lie. Opposite strict signs in
    // both pairs mean a proper crossing; ends that merely touch, and overlaps on one line, are
    // left to the test below.
    const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // True when r lies on segment pq: almost no area with it, and inside its bounding box, both
    // with a small tolerance.
    auto on = [](Vec2 p, Vec2 q, Vec2 r, float cr) {
        return std::fabs(cr) < 1e-7f && std::min(p.x, q.x) - 1e-6f <= r.x && r.x <= std::max(p.x, q.x) + 1e-6f &&
               std::min(p.y, q.y) - 1e-6f <= r.y && r.y <= std::max(p.y, q.y) + 1e-6f;
    };
    return on(c, d, a, d1) || on(c, d, b, d2) || on(a, b, c, d3) || on(a, b, d, d4);
}

// Removes points closer than kMinEdge to their predecessor (cyclic) and points on a straight line.
std::vector<Vec2> Clean(const std::vector<Vec2>& in) {
    std::vector<Vec2> pts;
    // Distance is measured from the last point kept, not the last one read, so a run of tiny steps
    // still yields a point once it has moved far enough.
    for (const Vec2 p : in)
        if (pts.empty() || Vec2::Distance(pts.back(), p) >= PolygonSplitter::kMinEdge) pts.push_back(p);
    while (pts.size() > 1 && Vec2::Distance(pts.front(), pts.back()) < PolygonSplitter::kMinEdge) pts.pop_back();
    // Removing a point gives its neighbours new lines to be judged by, so the scan restarts after
    // each removal until a full round changes nothing.
    bool changed = true;
    while (changed && pts.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
            const Vec2 prev = pts[(i + pts.size() - 1) % pts.size()];
            const Vec2 next = pts[(i + 1) % pts.size()];
            // A near-zero length means the neighbours coincide and the point is the tip of a
            // spike; testing it first also avoids dividing by zero. Otherwise (1, 0.00005) between
            // (0, 0) and (2, 0) gives 0.0001 / 2 = 0.00005, under the limit, and is removed.
            const float len = Vec2::Distance(prev, next);
            // Distance of the point from the line through its neighbours.
            if (len < 1e-6f || std::fabs(Cross(prev, pts[i], next)) / len < 1e-4f) {
                pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                break;
            }
        }
    }
    return pts;
}

bool PointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Needs a, b, c counter-clockwise. Points on an edge count as inside, so a vertex touching a
    // candidate ear blocks it.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a simple counter-clockwise polygon into triangles (indices).
bool Triangulate(const std::vector<Vec2>& pts, std::vector<std::array<int, 3>>& tris) {
    std::vector<int> idx(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) idx[i] = static_cast<int>(i);
    std::size_t guard = 0;
    while (idx.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < idx.size(); ++i) {
            const int ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            const Vec2 a = pts[static_cast<std::size_t>(ia)], b = pts[static_cast<std::size_t>(ib)], c = pts[static_cast<std::size_t>(ic)];
            // Straight corners are skipped along with reflex ones, so each triangle emitted has a
            // positive cross product.
            if (Cross(a, b, c) <= 0) continue;  // reflex
            bool empty = true;
            for (const int j : idx)
                if (j != ia && j != ib && j != ic && PointInTriangle(pts[static_cast<std::size_t>(j)], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            tris.push_back({ia, ib, ic});
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // A round without an ear ends the attempt, since another round over the same points would
        // find none either.
        if (!clipped || ++guard > pts.size() * 2) return false;
    }
    // The last three vertices form the final triangle, which makes n - 2 in total. The caller must
    // pass at least three points.
    tris.push_back({idx[0], idx[1], idx[2]});
    return true;
}

}  // namespace

float PolygonSplitter::SignedArea(const std::vector<Vec2>& p) {
    // Summed in double because the products can be large and nearly cancel. The sign gives the
    // winding: positive is counter-clockwise.
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    return static_cast<float>(a * 0.5);
}

bool PolygonSplitter::IsConvex(const std::vector<Vec2>& p) {
    if (p.size() < 3) return false;
    // Every corner must turn strictly left, so clockwise outlines and straight corners fail. Only
    // turns are examined, which is enough for outlines that do not cross themselves; Split checks
    // that first.
    for (std::size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) <= 0) return false;
    return true;
}

bool PolygonSplitter::CleanChain(const std::vector<Vec2>& points, std::vector<Vec2>& out, std::string& err) {
    out.clear();
    if (points.size() > static_cast<std::size_t>(kMaxInputVertices)) {
        err = "has more than " + std::to_string(kMaxInputVertices) + " points";
        return false;
    }
    for (const Vec2 p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            err = "has a point that is not a number";
            return false;
        }
        // Unlike Clean, this keeps points on a straight line and does not compare the last point
        // with the first, as a chain may be open.
        if (out.empty() || Vec2::Distance(out.back(), p) >= kMinEdge) out.push_back(p);
    }
    if (out.size() < 2) {
        err = "needs two points at least " + std::to_string(kMinEdge) + " apart";
        return false;
    }
    return true;
}

bool PolygonSplitter::Split(const std::vector<Vec2>& points, std::vector<std::vector<Vec2>>& pieces, std::string& err,
                            int maxVertices) {
    // Cleared first and filled only after the checks, so a false result leaves the list empty.
    pieces.clear();
    maxVertices = std::clamp(maxVertices, 3, kMaxVertices);
    if (points.size() > static_cast<std::size_t>(kMaxInputVertices)) {
        err = "has more than " + std::to_string(kMaxInputVertices) + " points";
        return false;
    }
    // Has to precede the geometry: comparisons with NaN are false and would slip through the
    // distance and crossing tests.
    for (const Vec2 p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            err = "has a point that is not a number";
            return false;
        }
    std::vector<Vec2> pts = Clean(points);
    if (pts.size() < 3) {
        err = "has no area (fewer than three distinct points, or all on a line)";
        return false;
    }
    const std::size_t n = pts.size();
    // Tests each pair of edges once, edge i running from point i to the next. For four points only
    // the pairs (0, 2) and (1, 3) remain.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a corner
            if (SegmentsMeet(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n])) {
                err = "crosses itself";
                return false;
            }
        }
    if (std::fabs(SignedArea(pts)) < kMinArea) {
        err = "has no area";
        return false;
    }
    // IsConvex and Triangulate accept left turns only, so a clockwise outline is reversed before
    // either sees it.
    if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
    if (IsConvex(pts) && static_cast<int>(pts.size()) <= maxVertices) {
        pieces.push_back(std::move(pts));
        return true;
    }

    std::vector<std::array<int, 3>> tris;
    if (!Triangulate(pts, tris)) {
        err = "cannot be split into convex pieces";
        return false;
    }
    // Hertel-Mehlhorn: merge neighbouring pieces across their shared edge while the union stays
    // convex and within the vertex limit.
    std::vector<std::vector<int>> polys;
    for (const auto& t : tris) polys.push_back({t[0], t[1], t[2]});
    auto asPoints = [&](const std::vector<int>& poly) {
        std::vector<Vec2> v;
        for (const int i : poly) v.push_back(pts[static_cast<std::size_t>(i)]);
        return v;
    };
    bool merged = true;
    // At most one merge per round: it replaces piece a and erases piece b, shifting the indices
    // after it, so the search starts over.
    while (merged) {
        merged = false;
        for (std::size_t a = 0; a < polys.size() && !merged; ++a)
            for (std::size_t b = a + 1; b < polys.size() && !merged; ++b) {
                const auto& pa = polys[a];
                const auto& pb = polys[b];
                // Find an edge u->v of a that b has as v->u.
                for (std::size_t i = 0; i < pa.size() && !merged; ++i) {
                    const int u = pa[i], v = pa[(i + 1) % pa.size()];
                    for (std::size_t k = 0; k < pb.size(); ++k) {
                        // All pieces are counter-clockwise, so two neighbours run along their
                        // shared edge in opposite directions.
                        if (pb[k] != v || pb[(k + 1) % pb.size()] != u) continue;
                        std::vector<int> uni;
                        for (std::size_t s = 0; s <= i; ++s) uni.push_back(pa[s]);  // ... u
                        // Starts at 2 to skip v and u, which piece a supplies. Pieces {0, 1, 2}
                        // and {0, 2, 3} share the edge 2 to 0, so i = 2 and k = 0, and the union
                        // is {0, 1, 2, 3}.
                        for (std::size_t s = 2; s < pb.size(); ++s) uni.push_back(pb[(k + s) % pb.size()]);
                        for (std::size_t s = i + 1; s < pa.size(); ++s) uni.push_back(pa[s]);  // v ...
                        if (static_cast<int>(uni.size()) <= maxVertices && IsConvex(asPoints(uni))) {
                            polys[a] = std::move(uni);
                            polys.erase(polys.begin() + static_cast<std::ptrdiff_t>(b));
                            merged = true;
                        }
                        // An index occurs once in a piece, so no other edge of b can match this
                        // one, whether or not the merge was accepted.
                        break;
                    }
                }
            }
    }
    for (const auto& poly : polys) {
        std::vector<Vec2> piece = asPoints(poly);
        // A sliver left by the triangulation is far below anything a body could feel; Box2D
        // would assert on it, so it is left out.
        if (std::fabs(SignedArea(piece)) < kMinArea) continue;
        pieces.push_back(std::move(piece));
    }
    // Reached when every piece was dropped as a sliver; success therefore means at least one
    // piece.
    if (pieces.empty()) {
        err = "has no area";
        return false;
    }
    return true;
}

}  // namespace ln
