// A collider's geometry turned into Box2D fixtures on its host body: mapped into the body's
// space, checked (Box2D asserts on degenerate shapes), split into convex pieces or two-sided
// chains; and the body's mass, which follows its fixtures.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/Rigidbody2D.h"

namespace ln {
using detail::B2;
using detail::V2;
using detail::ChainSig;

namespace {

// Every path here runs through BuildFixtures: it throws away a collider's old fixtures, has the
// collider append its pieces to the shared shapes_ buffer, maps their points into the body's space
// with RelativeMatrix and creates fixtures whose pointers stay in the collider's record. The build
// is all or nothing, so one bad piece takes down the pieces made before it. Mass is applied last,
// since it depends on the finished set of fixtures. shapes_, scratchPoints_ and scratchPieces_ are
// members reused by each build, so one build must end before another starts. The bounds and
// containment tests at the end read the same fixture list.
constexpr float kWeld = 0.5f * b2_linearSlop;     // Box2D merges polygon corners closer than this
constexpr float kChainGap = 1.05f * b2_linearSlop;  // Box2D needs chain points farther apart than this

std::string Describe(const Collider2D& c) { return c.GetType().name() + " on '" + c.gameObject().path() + "'"; }

}  // namespace

// Needs a host index of 0 or more. The body matrix is built with scale 1 because a Box2D body has
// none, so the scale of the whole transform chain stays in the result and ends up in the fixture's
// points. With a host at (10, 0) scaled by 2 and the collider on that same object, the local point
// (1, 0) comes out as (2, 0).
Affine2D PhysicsWorld::RelativeMatrix(int c) const {
    const ColliderRecord& r = colliders_[static_cast<std::size_t>(c)];
    const BodyRecord& h = bodies_[static_cast<std::size_t>(r.host)];
    const Affine2D body = Affine2D::TRS(Vec3(h.pos.x, h.pos.y, 0.0f), h.rot, Vec3(1, 1, 1));
    return body.Inverse() * r.collider->transform().localToWorldMatrix();
}

// May be called again on a collider that has no fixtures. Without a body there is nothing to hand
// back to Box2D, and the stored pointers are simply dropped. Box2D recomputes the body's mass from
// densities when a fixture goes, so a mass set by hand is lost here until ApplyMass runs.
void PhysicsWorld::DestroyFixtures(int c) {
    ColliderRecord& r = colliders_[static_cast<std::size_t>(c)];
    if (!r.fixtures.empty() && r.host >= 0) {
        if (b2Body* body = bodies_[static_cast<std::size_t>(r.host)].body) {
            WakeTouching(body);  // whatever rested on it must notice it is gone
            for (b2Fixture* f : r.fixtures) body->DestroyFixture(f);
        }
    }
    r.fixtures.clear();
    if (r.collider) r.collider->hasShape_ = false;
}

void PhysicsWorld::BuildFixtures(int c) {
    DestroyFixtures(c);
    ColliderRecord& r = colliders_[static_cast<std::size_t>(c)];
    if (r.host < 0) return;
    b2Body* body = bodies_[static_cast<std::size_t>(r.host)].body;
    Collider2D& col = *r.collider;
    // Stored even when there is no body to build on. SyncBeforeStep compares it with a fresh
    // signature to see whether anything in the transform chain changed since.
    r.sig = ChainSig(col.transform());
    if (!body) return;
    const Affine2D m = RelativeMatrix(c);
    // The matrix the points are baked with. SyncBeforeStep rebuilds once the current relative
    // matrix is no longer near it.
    r.built = m;

    shapes_.Clear();
    col.AppendShapes(shapes_);
    b2FixtureDef def;
    def.density = std::max(col.density_, 0.0f);
    def.friction = std::max(col.friction_, 0.0f);
    def.restitution = Mathf::Clamp(col.bounciness_, 0.0f, 1.0f);
    def.isSensor = col.isTrigger_;
    // One is added so that collider 0 can be told from a fixture whose user data was left at 0:
    // record 4 is stored as 5.
    def.userData.pointer = static_cast<std::uintptr_t>(c + 1);

    // Everything is checked before Box2D sees it: it asserts (or silently substitutes a unit box)
    // on degenerate geometry.
    std::string error;
    // Lengths of the two transformed axes, so rotation and mirroring drop out: (a, b) = (0, -3)
    // gives 3.
    const float scaleX = std::sqrt(m.a * m.a + m.b * m.b);
    const float scaleY = std::sqrt(m.c * m.c + m.d * m.d);
    for (std::size_t i = 0; i < shapes_.count && error.empty(); ++i) {
        const detail::ShapePiece& piece = shapes_.pieces[i];
        scratchPoints_.clear();
        // Far (infinity included); NaN is left to the shape's own checks below, which name it.
        const auto far = [](float v) { return !std::isnan(v) && !(std::fabs(v) <= PhysicsLimits::kWorldExtent); };
        // Radii never pass through the matrix, so they are scaled and tested apart from the
        // points.
        bool outOfReach = far(piece.radius * std::max(scaleX, scaleY));
        for (Vec2 v : piece.points) {
            const Vec3 q = m.Apply(Vec3(v.x, v.y, 0.0f));
            scratchPoints_.push_back({q.x, q.y});
            outOfReach = outOfReach || far(q.x) || far(q.y);
        }
        if (outOfReach) {
            // Its area (and mass) or its squared lengths would overflow a float inside Box2D.
            error = "it reaches beyond " + std::to_string(static_cast<long>(PhysicsLimits::kWorldExtent)) + " units from its body";
            continue;
        }
        switch (piece.kind) {
            case detail::ShapePiece::Kind::Circle: {
                // A Box2D circle cannot become an ellipse, so the larger axis wins: radius 0.5
                // under a scale of (2, 3) becomes 1.5.
                const float radius = piece.radius * std::max(scaleX, scaleY);
                // Written as a negated comparison so that a NaN radius is refused too.
                if (!(radius > b2_linearSlop) || !std::isfinite(radius) || scratchPoints_.empty() ||
                    !std::isfinite(scratchPoints_[0].x) || !std::isfinite(scratchPoints_[0].y)) {
                    error = "the radius is too small";
                    break;
                }
                b2CircleShape s;
                s.m_p = B2(scratchPoints_[0]);
                s.m_radius = radius;
                // CreateFixture clones the shape, so a local one is enough; def.shape is set anew
                // before each later call.
                def.shape = &s;
                r.fixtures.push_back(body->CreateFixture(&def));
                break;
            }
            case detail::ShapePiece::Kind::Polygon: {
                if (!detail::DecomposePolygon(scratchPoints_, b2_maxPolygonVertices, kWeld, scratchPieces_, error)) break;
                // The smaller axis counts here, unlike for circles: a rounding of 0.1 under a
                // scale of (2, 3) becomes 0.2.
                const float rounding = piece.radius * std::min(scaleX, scaleY);
                for (const auto& convex : scratchPieces_) {
                    // Room for Box2D's maximum only, which is why that same limit is passed to
                    // DecomposePolygon above.
                    b2Vec2 verts[b2_maxPolygonVertices];
                    for (std::size_t k = 0; k < convex.size(); ++k) verts[k] = B2(convex[k]);
                    b2PolygonShape s;
                    s.Set(verts, static_cast<int32>(convex.size()));
                    // Added on top of the thin skin a b2PolygonShape starts with, which must stay
                    // when there is no rounding.
                    if (rounding > 0.0f && std::isfinite(rounding)) s.m_radius += rounding;
                    def.shape = &s;
                    r.fixtures.push_back(body->CreateFixture(&def));
                }
                break;
            }
            case detail::ShapePiece::Kind::Chain: {
                bool closed = false;
                if (!detail::PrepareChain(scratchPoints_, kChainGap, closed, error)) break;
                // Counted after PrepareChain, which works on scratchPoints_ in place.
                const auto n = static_cast<int32>(scratchPoints_.size());
                static_assert(sizeof(Vec2) == sizeof(b2Vec2), "points are handed to Box2D as they are");
                const auto* verts = reinterpret_cast<const b2Vec2*>(scratchPoints_.data());
                if (closed) {
                    b2ChainShape s;
                    // CreateLoop adds the closing segment from the last point back to the first by
                    // itself.
                    s.CreateLoop(verts, n);
                    def.shape = &s;
                    r.fixtures.push_back(body->CreateFixture(&def));
                } else {
                    // Box2D chains collide on one side only; an open line is two chains, one per
                    // side, each with ghost ends so bodies glide over the joints.
                    for (int side = 0; side < 2; ++side) {
                        // Reversing swaps the points within the same buffer, so verts stays valid
                        // and now reads the line from its other end.
                        if (side == 1) std::reverse(scratchPoints_.begin(), scratchPoints_.end());
                        const b2Vec2 first = verts[0];
                        const b2Vec2 last = verts[n - 1];
                        // The ghost ends carry the line straight on. For (0, 0), (1, 0), (3, 0)
                        // prev is (-1, 0) and next is (5, 0). Both are worked out again after the
                        // reversal, as the ends have changed places.
                        const b2Vec2 prev = first + (first - verts[1]);
                        const b2Vec2 next = last + (last - verts[n - 2]);
                        b2ChainShape s;
                        s.CreateChain(verts, n, prev, next);
                        def.shape = &s;
                        r.fixtures.push_back(body->CreateFixture(&def));
                    }
                }
                break;
            }
        }
    }
    if (!error.empty()) {
        // Pieces created before the faulty one are already on the body and must go, or half a
        // collider would stay in the world.
        DestroyFixtures(c);
        const std::string line = Describe(col) + " is left out of the physics world: " + error;
        if (line != r.lastError) {  // once per fault, not once per step
            Log::Error(line);
            r.lastError = line;
        }
    } else {
        // A good build forgets the old fault, so the same one is logged again if it comes back.
        r.lastError.clear();
    }
    col.hasShape_ = !r.fixtures.empty();
    // Also reached after a failed build, because removing fixtures changed the mass as well.
    if (bodies_[static_cast<std::size_t>(r.host)].rb) ApplyMass(r.host);
}

// ResetMassData takes mass, centre and inertia from the fixtures' densities. With automatic mass
// that is the result; otherwise the centre is kept and the inertia scaled with the mass: 2 units
// of mass with inertia 3, set to mass 6, get inertia 9.
void PhysicsWorld::ApplyMass(int h) {
    BodyRecord& r = bodies_[static_cast<std::size_t>(h)];
    if (!r.body || !r.rb || r.body->GetType() != b2_dynamicBody) return;
    r.body->ResetMassData();
    if (r.rb->useAutoMass_) return;
    b2MassData md;
    r.body->GetMassData(&md);
    // Box2D turns a mass of zero or less into 1, so the floor keeps a tiny or zero setting light.
    const float mass = std::max(r.rb->mass_, 1e-4f);
    if (md.mass > 0.0f) md.I *= mass / md.mass;
    md.mass = mass;
    r.body->SetMassData(&md);
}

// Returns false and leaves lo and hi untouched when the collider has no fixtures. The boxes come
// from the body's Box2D transform, so a Transform moved since the last sync does not show yet.
// Chains have one child per segment, hence the inner loop.
bool PhysicsWorld::ColliderBounds(const Collider2D& c, Vec2& lo, Vec2& hi) const {
    if (c.slot_ < 0) return false;
    const ColliderRecord& r = colliders_[static_cast<std::size_t>(c.slot_)];
    bool any = false;
    for (const b2Fixture* f : r.fixtures) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, xf, i);
            if (!any) {
                lo = V2(box.lowerBound);
                hi = V2(box.upperBound);
                any = true;
            } else {
                lo = {std::min(lo.x, box.lowerBound.x), std::min(lo.y, box.lowerBound.y)};
                hi = {std::max(hi.x, box.upperBound.x), std::max(hi.y, box.upperBound.y)};
            }
        }
    }
    return any;
}

// Box2D's TestPoint is false for chains, so a collider made of lines contains no point, and it
// ignores the rounding added to polygons.
bool PhysicsWorld::ColliderContains(const Collider2D& c, Vec2 p) const {
    if (c.slot_ < 0) return false;
    for (const b2Fixture* f : colliders_[static_cast<std::size_t>(c.slot_)].fixtures)
        if (f->TestPoint(B2(p))) return true;
    return false;
}

}  // namespace ln
