// The physics world's settings and queries (Box2D 2.4 underneath; no game code sees it).
//
// Units: world units (metres) with y up, seconds, degrees, kilograms. Box2D is tuned for moving
// shapes of 0.1 to 10 units and a body moves at most 2 units per step (100 units/s at 50 Hz).
//
// The step: one per fixed tick of the engine (0.02 s of game time), after every FixedUpdate. In
// it: transforms changed since the last step move their bodies (velocity kept), then the world
// steps, then the transforms of moved bodies are written, then the callbacks run.
//
// Settings belong to the scene: a new scene starts from the defaults (gravity (0, -9.81), 8
// velocity and 3 position iterations, every layer colliding with every layer, queries hitting
// triggers and colliders they start in), plus what its builder sets while it is built. Layer
// names (LayerMask.h) are kept across loads.
//
// Who touches whom: two colliders interact when at least one of them is on a dynamic body, they are
// not on the same body, and the collision matrix lets their layers meet. A pair with a trigger in
// it reports OnTrigger*2D and does not push; other pairs push and report OnCollision*2D.
//
// Callbacks, after each step, in this order:
//   1. exits of colliders that left the world since the last step (if they could not be sent at
//      once: see below);
//   2. the step's exits, then its enters, then its stays (Stay on every step while a pair
//      touches, Enter not counted), each group in pair order: pairs are ordered by their two
//      colliders' creation order (Collider2D::serial, lower one first);
//   within a pair, the collider created first is told first; for each side the behaviours of the
//   collider's object in component order, then those of its body's object when that is another
//   object. As in the engine this mirrors, disabled behaviours on an active object are called too
//   (so a callback can enable them); objects that are inactive or being destroyed are not.
// Guarantees: a callback may destroy, deactivate, disable colliders, switch body types, turn
// `simulated` off or teleport bodies. A collider that leaves the world (its object destroyed or
// deactivated, the collider disabled, its body's `simulated` off) ends its pairs: each side that was
// told of the pair gets an exit, unless it is inactive or being destroyed. Outside the callbacks
// that exit is sent at once, while the one leaving still exists; inside them, right after the
// callback that caused it. After such a change no enter or stay of the ended pairs follows, and an
// object destroyed by a callback gets no further callbacks. An Exit never comes without its Enter.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace ln {

class Physics2D {
public:
    // Rays without a length reach this far.
    static constexpr float kMaxRayDistance = 100000.0f;

    static Vec2 gravity();
    static void SetGravity(Vec2 g);
    static int velocityIterations();
    static void SetVelocityIterations(int n);
    static int positionIterations();
    static void SetPositionIterations(int n);

    // Whether queries report triggers (default true). Contacts with triggers are not affected.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);
    // Whether ray and line casts that start inside a collider report it (default true): the hit
    // is then at the origin, distance and fraction 0, its normal against the ray's direction.
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool on);

    // The collision matrix. Changing it re-filters every collider at once (pairs that may no
    // longer meet end with exit callbacks after the next step).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // The layers that `layer` collides with, as a mask.
    static int GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, int mask);

    // Queries see colliders in the world whose layer is in the mask (triggers only while
    // queriesHitTriggers), never colliders of objects being destroyed. Results that list several
    // colliders hold each collider once.

    // The first collider along the ray (direction need not be unit length; a zero direction hits
    // nothing). Equal distances go to the collider created first.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kMaxRayDistance,
                                int layerMask = LayerMask::kDefaultRaycastLayers);
    // Every collider along the ray, nearest first (each at its nearest point).
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kMaxRayDistance,
                                                int layerMask = LayerMask::kDefaultRaycastLayers);
    // Fills results (cleared first; its memory is reused) and returns how many.
    static int RaycastNonAlloc(Vec2 origin, Vec2 direction, std::vector<RaycastHit2D>& results,
                               float distance = kMaxRayDistance, int layerMask = LayerMask::kDefaultRaycastLayers);
    // The first collider on the segment from start to end.
    static RaycastHit2D Linecast(Vec2 start, Vec2 end, int layerMask = LayerMask::kDefaultRaycastLayers);
    static std::vector<RaycastHit2D> LinecastAll(Vec2 start, Vec2 end, int layerMask = LayerMask::kDefaultRaycastLayers);

    // Colliders overlapping a circle, a box (size, rotated by angle degrees) or containing a point,
    // in creation order. The single forms return the first of them (null when none).
    static Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = LayerMask::kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                                     int layerMask = LayerMask::kDefaultRaycastLayers);
    static int OverlapCircleNonAlloc(Vec2 center, float radius, std::vector<Collider2D*>& results,
                                     int layerMask = LayerMask::kDefaultRaycastLayers);
    static Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask = LayerMask::kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                  int layerMask = LayerMask::kDefaultRaycastLayers);
    static int OverlapBoxNonAlloc(Vec2 center, Vec2 size, float angle, std::vector<Collider2D*>& results,
                                  int layerMask = LayerMask::kDefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = LayerMask::kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = LayerMask::kDefaultRaycastLayers);
    static int OverlapPointNonAlloc(Vec2 point, std::vector<Collider2D*>& results,
                                    int layerMask = LayerMask::kDefaultRaycastLayers);
};

}  // namespace ln
