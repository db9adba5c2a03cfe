// Ray casts and overlap tests against the colliders in the world, filtered by layer mask and
// the trigger setting.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace ln {
using detail::B2;
using detail::V2;

// Rays and overlap tests share one pattern: a small walker struct is handed to Box2D's broad-phase
// tree, which calls it back for each proxy whose box the query meets. The walker finds the
// collider record behind the proxy, and Accept drops it by trigger setting, layer or pending
// destruction before the costlier shape test; a collider on layer 3 needs bit 8 in the mask. Tree
// order means nothing to callers, so lists are sorted afterwards and ties are settled by the
// colliders' serial numbers. Positions are those the bodies have in Box2D, so a Transform changed
// since the last sync is not seen.
bool PhysicsWorld::Accept(int c, int mask) const {
    if (c < 0) return false;
    const ColliderRecord& r = colliders_[static_cast<std::size_t>(c)];
    if (!r.used || !r.collider) return false;
    const Collider2D& col = *r.collider;
    if (col.isTrigger_ && !current_.queriesHitTriggers) return false;
    const GameObject& go = col.gameObject();
    return (static_cast<unsigned>(mask) >> go.layer() & 1u) != 0 && !go.destroyed();
}

// Queries walk Box2D's broad-phase tree themselves rather than going through b2World: the tree
// names the chain segment each proxy stands for, the mask and trigger tests come before any shape
// test, and a ray notices the colliders it starts in during the same walk.
struct PhysicsWorld::RayWalk {
    PhysicsWorld* w;
    const b2BroadPhase* tree;
    int mask;
    bool startInside;
    bool all;
    b2Vec2 origin;
    // Turns fractions into distances: 0.25 of a ray 8 long is 2.
    float length;
    std::vector<RaycastHit2D>* out;  // all hits (RaycastAll)
    // closest hit (Raycast)
    int best = -1;
    // Above any real fraction, which runs from 0 to 1.
    float fraction = 2.0f;
    std::uint64_t serial = 0;
    b2Vec2 point{0, 0};
    b2Vec2 normal{0, 0};
    bool inside = false;

    // Takes one hit and either merges it into the list or keeps it as the closest so far. In the
    // list a collider has a single entry, replaced only by a strictly nearer piece, so a hit at
    // the origin with fraction 0 is not displaced. For the closest hit, equal fractions go to the
    // lower serial, which makes the answer independent of the order the tree is walked in.
    void Offer(int c, float frac, b2Vec2 p, b2Vec2 n, bool in) {
        Collider2D* col = w->colliders_[static_cast<std::size_t>(c)].collider;
        if (all) {
            for (RaycastHit2D& h : *out)
                if (h.collider == col) {  // a collider of several pieces counts once, at its nearest
                    if (frac < h.fraction) {
                        h.fraction = frac;
                        h.distance = frac * length;
                        h.point = V2(p);
                        h.normal = V2(n);
                    }
                    return;
                }
            RaycastHit2D h;
            h.collider = col;
            h.point = V2(p);
            h.normal = V2(n);
            h.fraction = frac;
            h.distance = frac * length;
            out->push_back(h);
            return;
        }
        if (best < 0 || frac < fraction || (frac == fraction && col->serial_ < serial)) {
            best = c;
            fraction = frac;
            serial = col->serial_;
            point = p;
            normal = n;
            inside = in;
        }
    }

    // The return value tells the tree how far the ray still reaches. Returning input.maxFraction
    // changes nothing, and a smaller fraction clips the ray so that farther boxes are skipped.
    // Zero would end the walk at once, which is why a hit at the origin returns 1e-6 instead.
    // Collecting all hits must not clip, or colliders behind the first would be lost.
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        const auto* proxy = static_cast<const b2FixtureProxy*>(tree->GetUserData(proxyId));
        b2Fixture* f = proxy->fixture;
        const int c = w->RecordOf(f);
        if (!w->Accept(c, mask)) return input.maxFraction;
        // TestPoint covers the whole fixture, not one child, so chains of several segments go
        // straight to the ray test. With startInside off, Box2D's own ray test reports nothing for
        // a circle or polygon the ray starts in.
        if (startInside && f->GetShape()->GetChildCount() == 1 && f->TestPoint(origin)) {
            const b2Vec2 d = input.p2 - input.p1;
            // There is no surface to take a normal from, so the hit gets the reversed ray
            // direction at unit length.
            Offer(c, 0.0f, origin, (-1.0f / d.Length()) * d, true);
            // Nothing beats a hit at the origin; keep walking only what touches the origin, where
            // another collider the ray starts in could come first in creation order.
            return all ? input.maxFraction : 1e-6f;
        }
        b2RayCastOutput hit;
        if (!f->RayCast(&hit, input, proxy->childIndex)) return input.maxFraction;
        Offer(c, hit.fraction, input.p1 + hit.fraction * (input.p2 - input.p1), hit.normal, false);
        return all ? input.maxFraction : hit.fraction;
    }
};

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, int mask) {
    RaycastHit2D hit;
    const Vec2 dir = direction.Normalized();
    // Negated so that a NaN distance is refused along with a negative one.
    if (dir == Vec2{} || !(distance >= 0.0f)) return hit;
    // Also turns an infinite distance into a finite end point.
    distance = std::min(distance, Physics2D::kMaxRayDistance);
    RayWalk walk{this, &world_->GetContactManager().m_broadPhase, mask, current_.queriesStartInColliders, false,
                 B2(origin), distance, nullptr};
    // A ray of no length still finds the collider it starts in.
    const float reach = std::max(distance, 1e-6f);
    b2RayCastInput input;
    input.p1 = B2(origin);
    input.p2 = B2(origin + dir * reach);
    input.maxFraction = 1.0f;
    walk.tree->RayCast(&walk, input);
    if (walk.best < 0 || (!walk.inside && distance <= 0.0f)) return hit;
    hit.collider = colliders_[static_cast<std::size_t>(walk.best)].collider;
    hit.rigidbody = HostOf(*hit.collider);
    // An inside hit is reported with the caller's own origin and direction instead of values
    // worked back from the ray's end points.
    hit.point = walk.inside ? origin : V2(walk.point);
    hit.normal = walk.inside ? -dir : V2(walk.normal);
    hit.fraction = walk.inside ? 0.0f : walk.fraction;
    hit.distance = hit.fraction * distance;
    return hit;
}

// Same walk as Raycast, but unclipped and with one entry per collider. out is emptied first, so it
// is also empty when the input is refused.
int PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, int mask, std::vector<RaycastHit2D>& out) {
    out.clear();
    const Vec2 dir = direction.Normalized();
    if (dir == Vec2{} || !(distance >= 0.0f)) return 0;
    distance = std::min(distance, Physics2D::kMaxRayDistance);
    RayWalk walk{this, &world_->GetContactManager().m_broadPhase, mask, current_.queriesStartInColliders, true,
                 B2(origin), distance, &out};
    b2RayCastInput input;
    input.p1 = B2(origin);
    input.p2 = B2(origin + dir * std::max(distance, 1e-6f));
    input.maxFraction = 1.0f;
    walk.tree->RayCast(&walk, input);
    if (distance <= 0.0f) std::erase_if(out, [](const RaycastHit2D& h) { return h.fraction > 0.0f; });
    // Filled in once per collider after the walk, as merging may have replaced the other fields
    // several times.
    for (RaycastHit2D& h : out) h.rigidbody = HostOf(*h.collider);
    // Nearest first; colliders hit at the same fraction follow in serial order.
    std::sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->serial() < b.collider->serial();
    });
    return static_cast<int>(out.size());
}

struct PhysicsWorld::OverlapWalk {
    PhysicsWorld* w;
    const b2BroadPhase* tree;
    int mask;
    const b2Shape* shape;  // null: a point test
    b2Transform xf;
    b2Vec2 point;
    std::vector<Collider2D*>* out;

    // Returning true keeps the query going; false would stop it at this proxy. A collider with
    // several pieces or chain segments is pushed once for each that overlaps, and SortUnique
    // removes the repeats.
    bool QueryCallback(int32 proxyId) {
        const auto* proxy = static_cast<const b2FixtureProxy*>(tree->GetUserData(proxyId));
        b2Fixture* f = proxy->fixture;
        const int c = w->RecordOf(f);
        if (!w->Accept(c, mask)) return true;
        // Only child 0 of the query shape is tested, so it has to be a shape with a single child,
        // such as a circle or polygon.
        const bool hit = shape ? b2TestOverlap(shape, 0, f->GetShape(), proxy->childIndex, xf, f->GetBody()->GetTransform())
                               : f->TestPoint(point);
        if (hit) out->push_back(w->colliders_[static_cast<std::size_t>(c)].collider);
        return true;
    }
};

namespace {
// std::unique removes only neighbours, so the sort by serial must come first to bring repeated
// pointers together.
void SortUnique(std::vector<Collider2D*>& out) {
    std::sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) { return a->serial() < b->serial(); });
    out.erase(std::unique(out.begin(), out.end()), out.end());
}
}  // namespace

int PhysicsWorld::OverlapShape(const b2Shape& shape, const b2Transform& xf, int mask, std::vector<Collider2D*>& out) {
    out.clear();
    b2AABB box;
    // The box only picks candidates from the tree; the walker then tests the real shapes.
    shape.ComputeAABB(&box, xf, 0);
    OverlapWalk walk{this, &world_->GetContactManager().m_broadPhase, mask, &shape, xf, {0, 0}, &out};
    walk.tree->Query(&walk, box);
    SortUnique(out);
    return static_cast<int>(out.size());
}

// The query box has no size, but the tree's boxes are enlarged, so each candidate still needs the
// exact point test. Colliders made of chains are not found this way, since TestPoint is false for
// them. The identity transform merely fills the walker's field.
int PhysicsWorld::OverlapPoint(Vec2 p, int mask, std::vector<Collider2D*>& out) {
    out.clear();
    b2Transform xf;
    xf.SetIdentity();
    OverlapWalk walk{this, &world_->GetContactManager().m_broadPhase, mask, nullptr, xf, B2(p), &out};
    b2AABB box;
    box.lowerBound = B2(p);
    box.upperBound = B2(p);
    walk.tree->Query(&walk, box);
    SortUnique(out);
    return static_cast<int>(out.size());
}

}  // namespace ln
