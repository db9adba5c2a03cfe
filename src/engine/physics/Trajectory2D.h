// Trajectory prediction: where a thrown body will go. From a start point, a launch velocity, a
// gravity and a linear drag it traces the body's path as a chain of short straight segments and
// stops at the first collider a segment meets on its layer mask (where a lobbed bomb lands, what an
// aimed throw would strike).
//
// The path is the exact motion of a point under a constant gravity g and a linear drag d
// (dv/dt = g - d v; with no drag p(t) = p0 + v0 t + g t^2 / 2). A point is taken every `timeStep`
// seconds of flight (a thrower passes its frame time) and at most `iterationLimit` segments are
// traced, so the path looks iterationLimit x timeStep seconds ahead. The segment that meets a
// collider is traced again in pieces of (1 - accuracy) of a step (a twentieth at 0.95), so the hit
// lies on the curve, not on the straight chord between two points; a chord that clips a corner the
// curve passes by is not taken for a hit.
//
// A body the engine moves with the same gravity (world gravity x its gravity scale), drag and
// launch velocity follows this path to within the physics step's error (after t seconds it is
// about |g| x step x t / 2 lower) and touches down a little early by its own size: the path is
// that of its centre.
//
// Queries follow Physics2D's rules (triggers while queriesHitTriggers; a path that starts inside a
// collider on the mask meets it at once while queriesStartInColliders). Predicting allocates
// nothing once the path's storage has grown to iterationLimit + 1 points.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace ln {

class Trajectory2D {
public:
    // ---- settings ----
    float accuracy = 0.95f;     // 0..1: how finely the segment that meets a collider is traced again
    int iterationLimit = 150;   // segments traced at most
    int layerMask = LayerMask::kDefaultRaycastLayers;  // what the path can meet
    // Adds the last prediction's path to DebugDraw while it is enabled, as a band lineWidth wide.
    bool drawDebugOnPrediction = false;
    float lineWidth = 0.025f;  // world units
    Color lineColor{1.0f, 0.85f, 0.2f, 1.0f};

    // Traces the path from `start`, launched at `velocity`, under `gravity` (units/s^2) and
    // `linearDrag` (1/s, as Rigidbody2D's drag; below 0 acts as 0), one point every `timeStep`
    // seconds. True when it meets a collider; hit() and hitTime() then say where and when.
    // A step that is not a positive number, or a start or velocity that is not finite, traces
    // nothing: the path is the start point alone and nothing is met.
    bool Predict2D(Vec2 start, Vec2 velocity, Vec2 gravity, float linearDrag, float timeStep);

    // ---- the last prediction ----
    bool hasHit() const { return static_cast<bool>(hit_); }
    const RaycastHit2D& hit() const { return hit_; }  // valid within the tick, as any query's
    float hitTime() const { return hitTime_; }         // seconds of flight to the hit
    // The points from the start to the hit point, or to the last point traced.
    const std::vector<Vec2>& path() const { return path_; }
    // Where the path ends: the hit point, or the last point traced when it met nothing.
    Vec2 endPoint() const { return path_.empty() ? Vec2{} : path_.back(); }

    // The point of the path t seconds after the start.
    static Vec2 PositionAt(Vec2 start, Vec2 velocity, Vec2 gravity, float linearDrag, float t);

private:
    // Traces the chord from a (at time ta) to b (at time tb); true with the hit filled in on a hit.
    bool Chord(Vec2 a, Vec2 b, float ta, float tb);
    void Draw() const;

    std::vector<Vec2> path_;
    RaycastHit2D hit_;
    float hitTime_ = 0.0f;
};

}  // namespace ln
