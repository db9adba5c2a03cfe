#include "engine/physics/ShapeList.h"

#include <algorithm>
#include <cmath>

namespace ln::detail {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float SignedArea(const std::vector<Vec2>& p) {
    double a = 0.0;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec2 u = p[i];
        const Vec2 v = p[(i + 1) % n];
        a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    return static_cast<float>(a * 0.5);
}

bool AllFinite(const std::vector<Vec2>& p) {
    return std::all_of(p.begin(), p.end(), [](Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); });
}

// Drops points that sit on top of their predecessor (the ring wraps around).
// In place, so that rebuilding a collider (a soldier turning round) allocates nothing.
void WeldRing(std::vector<Vec2>& p, float weld) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (kept == 0 || Vec2::Distance(p[kept - 1], p[i]) > weld) p[kept++] = p[i];
    p.resize(kept);
    while (p.size() > 1 && Vec2::Distance(p.back(), p.front()) <= weld) p.pop_back();
}

// Drops points that lie on the line through their neighbours (straight runs and spikes), which
// Box2D would otherwise count as corners of zero angle.
void DropCollinear(std::vector<Vec2>& p, float tolerance) {
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const std::size_t n = p.size();
            const Vec2 a = p[(i + n - 1) % n];
            const Vec2 b = p[i];
            const Vec2 c = p[(i + 1) % n];
            const float len = Vec2::Distance(a, c);
            const float dist = len > 0.0f ? std::fabs(Cross(c - a, b - a)) / len : Vec2::Distance(a, b);
            if (dist <= tolerance) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                --i;
            }
        }
    }
}

bool SegmentsCross(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    const float d1 = Cross(p2 - p1, q1 - p1);
    const float d2 = Cross(p2 - p1, q2 - p1);
    const float d3 = Cross(q2 - q1, p1 - q1);
    const float d4 = Cross(q2 - q1, p2 - q1);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // Touching or overlapping segments count too: a polygon that touches itself is not simple.
    auto onSegment = [](Vec2 a, Vec2 b, Vec2 p, float d) {
        return d == 0.0f && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
               p.y <= std::max(a.y, b.y);
    };
    return onSegment(p1, p2, q1, d1) || onSegment(p1, p2, q2, d2) || onSegment(q1, q2, p1, d3) || onSegment(q1, q2, p2, d4);
}

bool IsSimple(const std::vector<Vec2>& p) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a corner
            if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return false;
        }
    return true;
}

bool IsConvexCcw(const std::vector<Vec2>& p) {
    const std::size_t n = p.size();
    if (n < 3) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = p[i];
        const Vec2 b = p[(i + 1) % n];
        const Vec2 c = p[(i + 2) % n];
        if (Cross(b - a, c - b) <= 0.0f) return false;
    }
    return true;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Inclusive of the edges, so a reflex vertex touching an ear's edge blocks that ear.
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

bool EarClip(const std::vector<Vec2>& p, std::vector<std::vector<Vec2>>& tris) {
    std::vector<std::size_t> idx(p.size());
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    while (idx.size() > 3) {
        bool clipped = false;
        const std::size_t n = idx.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Vec2 a = p[idx[(i + n - 1) % n]];
            const Vec2 b = p[idx[i]];
            const Vec2 c = p[idx[(i + 1) % n]];
            if (Cross(b - a, c - b) <= 0.0f) continue;  // reflex corner
            bool blocked = false;
            for (std::size_t k = 0; k < n && !blocked; ++k) {
                const std::size_t v = idx[k];
                if (v == idx[(i + n - 1) % n] || v == idx[i] || v == idx[(i + 1) % n]) continue;
                const Vec2 q = p[v];
                if (q == a || q == b || q == c) continue;
                blocked = InTriangle(q, a, b, c);
            }
            if (blocked) continue;
            tris.push_back({a, b, c});
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) return false;
    }
    tris.push_back({p[idx[0]], p[idx[1]], p[idx[2]]});
    return true;
}

// Joins two convex pieces across an edge they share (a->b in one, b->a in the other).
bool MergeAcross(const std::vector<Vec2>& x, const std::vector<Vec2>& y, std::vector<Vec2>& merged) {
    const std::size_t nx = x.size();
    const std::size_t ny = y.size();
    for (std::size_t i = 0; i < nx; ++i) {
        const Vec2 a = x[i];
        const Vec2 b = x[(i + 1) % nx];
        for (std::size_t j = 0; j < ny; ++j) {
            if (!(y[j] == b && y[(j + 1) % ny] == a)) continue;
            merged.clear();
            for (std::size_t k = 0; k < nx; ++k) merged.push_back(x[(i + 1 + k) % nx]);  // b ... a
            for (std::size_t k = 2; k < ny; ++k) merged.push_back(y[(j + k) % ny]);      // after a ... before b
            return true;
        }
    }
    return false;
}

}  // namespace

bool IsValidConvex(const std::vector<Vec2>& p, int maxVertices, float weld) {
    const std::size_t n = p.size();
    if (n < 3 || n > static_cast<std::size_t>(maxVertices) || !AllFinite(p)) return false;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if ((p[i] - p[j]).SqrMagnitude() <= weld * weld) return false;
    return IsConvexCcw(p) && SignedArea(p) > weld * weld;
}

bool DecomposePolygon(const std::vector<Vec2>& points, int maxVertices, float weld, std::vector<std::vector<Vec2>>& out,
                      std::string& error) {
    if (!AllFinite(points)) {
        out.clear();
        error = "a point is not a finite number";
        return false;
    }
    // The work is done in out's first entry, whose storage is kept from the last call: a convex
    // outline (the usual collider) is cleaned and handed back without allocating.
    out.resize(1);
    std::vector<Vec2>& p = out.front();
    p.assign(points.begin(), points.end());
    WeldRing(p, weld);
    DropCollinear(p, weld * 0.5f);
    if (p.size() < 3) {
        out.clear();
        error = "fewer than 3 distinct corners";
        return false;
    }
    if (!IsSimple(p)) {
        out.clear();
        error = "its edges cross each other";
        return false;
    }
    const float area = SignedArea(p);
    if (std::fabs(area) <= weld * weld) {
        out.clear();
        error = "the polygon has no area";
        return false;
    }
    if (area < 0.0f) std::reverse(p.begin(), p.end());
    if (p.size() <= static_cast<std::size_t>(maxVertices) && IsConvexCcw(p)) return true;

    const std::vector<Vec2> outline = std::move(p);
    out.clear();
    std::vector<std::vector<Vec2>> pieces;
    if (!EarClip(outline, pieces)) {
        error = "it could not be split into convex pieces";
        return false;
    }
    // Hertel-Mehlhorn: merge neighbouring pieces while the union stays convex and small enough.
    std::vector<Vec2> merged;
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < pieces.size() && !changed; ++i)
            for (std::size_t j = i + 1; j < pieces.size() && !changed; ++j) {
                if (!MergeAcross(pieces[i], pieces[j], merged)) continue;
                DropCollinear(merged, weld * 0.01f);
                if (merged.size() > static_cast<std::size_t>(maxVertices) || !IsConvexCcw(merged)) continue;
                pieces[i] = merged;
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                changed = true;
            }
    }
    for (auto& piece : pieces) {
        // Slivers left by nearly straight runs carry no area worth colliding with.
        if (!IsValidConvex(piece, maxVertices, weld)) continue;
        out.push_back(std::move(piece));
    }
    if (out.empty()) {
        error = "it could not be split into convex pieces";
        return false;
    }
    return true;
}

bool PrepareChain(std::vector<Vec2>& p, float minDistance, bool& closed, std::string& error) {
    closed = false;
    if (!AllFinite(p)) {
        error = "a point is not a finite number";
        return false;
    }
    const bool mayClose = p.size() >= 4;
    std::vector<Vec2> out;
    out.reserve(p.size());
    for (Vec2 v : p)
        if (out.empty() || Vec2::Distance(out.back(), v) > minDistance) out.push_back(v);
    if (mayClose && out.size() >= 2 && Vec2::Distance(out.back(), out.front()) <= minDistance) {
        while (out.size() > 1 && Vec2::Distance(out.back(), out.front()) <= minDistance) out.pop_back();
        closed = true;
    }
    if (closed && out.size() < 3) {
        error = "a closed line needs at least 3 distinct points";
        return false;
    }
    if (!closed && out.size() < 2) {
        error = "fewer than 2 distinct points";
        return false;
    }
    // A closed line is solid from outside; Box2D's loops collide on the right of each edge.
    if (closed && SignedArea(out) < 0.0f) std::reverse(out.begin(), out.end());
    p.swap(out);
    return true;
}

}  // namespace ln::detail
