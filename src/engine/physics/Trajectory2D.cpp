/*
 * Steps along a closed-form flight path and casts a line between neighbouring points until one
 * meets a collider. Predict2D drives it: PositionAt supplies each point, Chord casts and records a
 * hit, and Draw shows the finished path. The path, hit and hit time are kept as members and reset
 * at the start of each prediction, so they describe the latest one alone.
 */
#include "engine/physics/Trajectory2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DebugDraw.h"
#include "engine/physics/Physics2D.h"

namespace ln {

namespace {

constexpr int kMostPieces = 100;  // the finest retrace of a crossing segment, whatever the accuracy

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Pieces a crossing segment is traced again in: 1 / (1 - accuracy), rounded up.
int Pieces(float accuracy) {
    // The negated test also catches NaN, which gives one piece like an accuracy of zero or below.
    if (!(accuracy > 0.0f)) return 1;
    if (accuracy >= 1.0f) return kMostPieces;
    // At 0.95 the quotient is about 20, giving 20 pieces; at 0.999 it is about 1000 and is held at
    // kMostPieces. The small subtraction keeps rounding noise just above a whole number from
    // adding a piece.
    return std::clamp(static_cast<int>(std::ceil(1.0 / (1.0 - static_cast<double>(accuracy)) - 1e-9)), 1, kMostPieces);
}

}  // namespace

Vec2 Trajectory2D::PositionAt(Vec2 start, Vec2 velocity, Vec2 gravity, float linearDrag, float t) {
    // In double: with a little drag the closed form subtracts nearly equal terms.
    const double d = linearDrag > 0.0f ? static_cast<double>(linearDrag) : 0.0;
    const double td = static_cast<double>(t);
    double along, fall;  // the factors of v0 and of g
    // This branch also keeps a drag of zero away from the divisions by d below.
    if (d * td < 1e-7) {
        along = td;
        fall = 0.5 * td * td;
    } else {
        along = -std::expm1(-d * td) / d;  // (1 - e^-dt) / d
        // With d = 1 and t = 1, along is about 0.632 and fall about 0.368, against 1 and 0.5
        // without drag.
        fall = (td - along) / d;
    }
    return {static_cast<float>(start.x + velocity.x * along + gravity.x * fall),
            static_cast<float>(start.y + velocity.y * along + gravity.y * fall)};
}

// Writes the hit members only when something is met, so a miss leaves them as they were.
bool Trajectory2D::Chord(Vec2 a, Vec2 b, float ta, float tb) {
    const RaycastHit2D h = Physics2D::Linecast(a, b, layerMask);
    if (!h) return false;
    hit_ = h;
    // A hit a quarter of the way along a chord from 1.0 s to 1.2 s is timed at 1.05 s.
    hitTime_ = ta + (tb - ta) * h.fraction;
    return true;
}

bool Trajectory2D::Predict2D(Vec2 start, Vec2 velocity, Vec2 gravity, float linearDrag, float timeStep) {
    const int segments = std::max(0, iterationLimit);
    path_.clear();
    if (path_.capacity() < static_cast<std::size_t>(segments) + 1) path_.reserve(static_cast<std::size_t>(segments) + 1);
    hit_ = {};
    hitTime_ = 0.0f;
    path_.push_back(start);
    if (!(timeStep > 0.0f) || !std::isfinite(timeStep) || !Finite(start) || !Finite(velocity) || !Finite(gravity)) return false;
    const float drag = linearDrag > 0.0f ? linearDrag : 0.0f;
    const int pieces = Pieces(accuracy);

    Vec2 a = start;
    for (int i = 1; i <= segments; ++i) {
        const float t0 = static_cast<float>(i - 1) * timeStep;
        const float t1 = static_cast<float>(i) * timeStep;
        // Computed from the launch each time, not from the previous point, so rounding errors do
        // not add up along the path.
        const Vec2 b = PositionAt(start, velocity, gravity, drag, t1);
        // With several pieces the coarse cast only asks whether to look closer. It must not store
        // its hit, or hasHit() would stay true after the finer chords all miss.
        if (pieces == 1 ? Chord(a, b, t0, t1) : static_cast<bool>(Physics2D::Linecast(a, b, layerMask))) {
            if (pieces == 1) {
                path_.push_back(hit_.point);
                Draw();
                return true;
            }
            // Find the crossing on the curve: the first finer chord that meets something.
            Vec2 p = a;
            float tp = t0;
            for (int k = 1; k <= pieces; ++k) {
                // The last piece ends on t1 itself, so the finer chain finishes exactly at b.
                const float tk = k == pieces ? t1 : t0 + timeStep * static_cast<float>(k) / static_cast<float>(pieces);
                const Vec2 q = PositionAt(start, velocity, gravity, drag, tk);
                if (Chord(p, q, tp, tk)) {
                    path_.push_back(hit_.point);
                    Draw();
                    return true;
                }
                p = q;
                tp = tk;
            }
            // The chord clipped a corner the curve passes by: fly on.
        }
        path_.push_back(b);
        a = b;
    }
    Draw();
    return false;
}

void Trajectory2D::Draw() const {
    if (!drawDebugOnPrediction || !DebugDraw::enabled()) return;
    const float half = lineWidth > 0.0f ? lineWidth * 0.5f : 0.0f;
    for (std::size_t i = 1; i < path_.size(); ++i) {
        const Vec2 a = path_[i - 1], b = path_[i];
        DebugDraw::AddLine(a, b, lineColor);
        if (half <= 0.0f) continue;
        const Vec2 d = (b - a).Normalized();
        // The unit direction turned a quarter circle and scaled to half the width, which places
        // the band's two edges either side of the centre line.
        const Vec2 n{-d.y * half, d.x * half};
        DebugDraw::AddLine(a + n, b + n, lineColor);
        DebugDraw::AddLine(a - n, b - n, lineColor);
    }
}

}  // namespace ln
