// The world itself: its settings and collision matrix, the fixed step (transforms pushed into
// bodies, Box2D stepped, bodies pulled back into transforms) and the debug drawing. Bodies and
// colliders are kept in PhysicsBodies.cpp, their Box2D shapes in PhysicsFixtures.cpp, contact
// tracking and callbacks in PhysicsContacts.cpp, queries in PhysicsQueries.cpp.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DebugDraw.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace ln {
using detail::B2;
using detail::V2;
using detail::ChainSig;

namespace {

// Each fixed step carries poses from transforms to bodies and back, and the records remember what
// was last exchanged: the signature of the transform chain, the pose in world units and degrees,
// and the pose Box2D holds. Comparing against these shows which side changed, so the step does not
// mistake its own writes for moves made by game code. Near belongs to that scheme: it lets a
// collider keep its fixtures while its matrix relative to the body stays within 1e-5 per element.
// Settings exist twice, current_ for the running world and staged_ for a scene still being built,
// and SceneLoaded swaps them over.
bool Near(const Affine2D& x, const Affine2D& y) {
    constexpr float e = 1e-5f;
    return std::fabs(x.a - y.a) < e && std::fabs(x.b - y.b) < e && std::fabs(x.c - y.c) < e &&
           std::fabs(x.d - y.d) < e && std::fabs(x.tx - y.tx) < e && std::fabs(x.ty - y.ty) < e;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    world_ = std::make_unique<b2World>(B2(current_.gravity));
    // This object is both contact filter and listener, hooked up before any body exists so that no
    // contact passes unfiltered.
    world_->SetContactFilter(this);
    world_->SetContactListener(this);
    layerNames_[0] = "Default";
    layerNames_[1] = "TransparentFX";
    layerNames_[2] = "Ignore Raycast";
    layerNames_[4] = "Water";
    layerNames_[5] = "UI";
    collision_.contacts.reserve(8);
}

PhysicsWorld::~PhysicsWorld() {
    // Scenes are destroyed before systems, so records are normally gone; drop any that are not,
    // so no component keeps pointing here.
    for (auto& r : colliders_)
        if (r.used && r.collider) {
            r.collider->slot_ = -1;
            r.collider->world_ = nullptr;
            r.collider->hasShape_ = false;
        }
    for (auto& r : bodies_)
        if (r.used && r.rb) {
            r.rb->slot_ = -1;
            r.rb->world_ = nullptr;
        }
    // Box2D holds raw pointers to this object; they are cleared while it is still whole, before
    // the world is torn down.
    world_->SetContactFilter(nullptr);
    world_->SetContactListener(nullptr);
    world_.reset();
}

// ---- settings ----

bool PhysicsWorld::Building() const {
    // While a scene is being built, the engine's target scene differs from the active one.
    // Settings, edits and their application all branch on this.
    Engine& e = Engine::Get();
    return &e.targetScene() != &e.activeScene();
}

// The staged copy counts only if it was made for the scene now being built; otherwise the running
// world's settings are returned.
const PhysicsSettings& PhysicsWorld::settings() const {
    return Building() && stagedFor_ == &Engine::Get().targetScene() ? staged_ : current_;
}

// The first edit for a new scene starts from defaults, not from the running world's values. Later
// edits for that scene find stagedFor_ already set and add to the same copy. The caller writes
// through the reference, and nothing reaches Box2D until ApplySettings runs.
PhysicsSettings& PhysicsWorld::EditSettings() {
    if (!Building()) return current_;
    const Scene* building = &Engine::Get().targetScene();
    if (stagedFor_ != building) {  // a scene whose build failed leaves nothing behind
        staged_ = PhysicsSettings{};
        stagedFor_ = building;
    }
    return staged_;
}

// During a build this does nothing: the staged values must not disturb the running world and wait
// for SceneLoaded.
void PhysicsWorld::SettingsChanged(bool matrixChanged) {
    if (!Building()) ApplySettings(matrixChanged);
}

void PhysicsWorld::SceneLoaded(Scene& scene) {
    // A scene that staged nothing gets the defaults, so the previous scene's gravity or matrix
    // does not carry over.
    const PhysicsSettings next = stagedFor_ == &scene ? staged_ : PhysicsSettings{};
    // Has to be compared before current_ is overwritten on the next line.
    const bool matrixChanged = next.matrix != current_.matrix;
    current_ = next;
    staged_ = PhysicsSettings{};
    stagedFor_ = nullptr;
    ApplySettings(matrixChanged);
}

void PhysicsWorld::ApplySettings(bool matrixChanged) {
    world_->SetGravity(B2(current_.gravity));
    if (matrixChanged) RefilterAll();
    // Gravity changes do not wake sleeping bodies by themselves.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

// Box2D remembers its filter decisions. Refilter flags a fixture's existing contacts for another
// check and touches its proxies, so pairs refused earlier can form at the next step.
void PhysicsWorld::RefilterAll() {
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

int PhysicsWorld::fixtureCount() const {
    int n = 0;
    for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++n;
    return n;
}

// ---- the step ----

void PhysicsWorld::FixedStep() {
    const float dt = Time::fixedDeltaTime();
    inStep_ = true;
    // First, so that objects flagged for destruction are neither simulated nor reported in this
    // step's contacts.
    SweepDestroyed();
    SyncBeforeStep(dt);
    world_->Step(dt, std::max(current_.velocityIterations, 1), std::max(current_.positionIterations, 1));
    contactForces_.Clear();
    // Transforms are written back before Dispatch, so callbacks see the poses this step produced.
    FinishStep(dt);
    CollectPairs();
    // Lowered before Dispatch, so callbacks run with the step already marked as over.
    inStep_ = false;
    Dispatch();
}

void PhysicsWorld::SweepDestroyed() {
    // Objects flagged for destruction leave the world now rather than when they are freed at the
    // end of the frame: they are already gone for every query.
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        // Indexed loops with the size read on each turn keep working even if leaving alters the
        // vectors.
        Collider2D* c = colliders_[i].used ? colliders_[i].collider : nullptr;
        if (c && c->gameObject().destroyed()) ColliderLeave(*c);
    }
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D* rb = bodies_[i].used ? bodies_[i].rb : nullptr;
        if (rb && bodies_[i].body && rb->gameObject().destroyed()) BodyLeave(*rb);
    }
}

void PhysicsWorld::SyncBeforeStep(float dt) {
    for (auto& r : bodies_) {
        if (!r.used || !r.body) continue;
        // One signature stands for the whole parent chain, so an object nobody moved costs a
        // single comparison.
        const std::uint64_t sig = ChainSig(*r.transform);
        if (sig != r.sig) {
            // Stored even if InReach refuses the move below, so a refused pose is not examined
            // again until the chain changes once more.
            r.sig = sig;
            const Vec3 p = r.transform->position();
            const float rot = r.transform->rotation();
            if ((p.x != r.pos.x || p.y != r.pos.y || rot != r.rot) &&
                InReach(r, {p.x, p.y}, rot, "its body stays where it was")) {
                // Game code moved the object, so the body is placed there. An unchanged pose with
                // a new signature, after a scale change for instance, skips this and leaves the
                // body alone.
                r.pos = {p.x, p.y};
                r.rot = rot;
                r.body->SetTransform({p.x, p.y}, rot * Mathf::Deg2Rad);
                // Read back from Box2D rather than copied, because FinishStep compares exactly and
                // a rounding difference would look like motion.
                r.bodyPos = r.body->GetPosition();
                r.bodyAngle = r.body->GetAngle();
                // SetTransform wakes nothing by itself: first the neighbours that leaned on the
                // body are woken, then the body.
                WakeTouching(r.body);
                if (r.body->GetType() != b2_staticBody) r.body->SetAwake(true);
            }
        }
        if (!r.rb || r.body->GetType() == b2_staticBody) {
            r.velBefore = {0, 0};
            continue;
        }
        b2Body& b = *r.body;
        if (r.hasMove || r.hasMoveRotation) {
            // A requested move is made by velocity, so that the body meets obstacles on its way.
            // The real velocities are put aside here and restored in FinishStep.
            r.savedVelocity = b.GetLinearVelocity();
            r.savedAngular = b.GetAngularVelocity();
            // The speed that covers the gap in one step: from x = 1 to 1.5 with dt = 0.02 it is 25
            // units per second.
            if (r.hasMove) b.SetLinearVelocity((1.0f / dt) * (r.moveTarget - b.GetPosition()));
            if (r.hasMoveRotation) b.SetAngularVelocity((r.moveRotation - b.GetAngle()) / dt);
            b.SetAwake(true);
        }
        const RigidbodyConstraints2D k = r.rb->constraints_;
        const bool fx = HasFlag(k, RigidbodyConstraints2D::FreezePositionX);
        const bool fy = HasFlag(k, RigidbodyConstraints2D::FreezePositionY);
        // Freezing works in two halves: the velocity on the axis is zeroed here and the position
        // remembered, then FinishStep puts back whatever contacts pushed it off by.
        if (fx || fy) {
            b2Vec2 v = b.GetLinearVelocity();
            if (fx) v.x = 0.0f;
            if (fy) v.y = 0.0f;
            // Setting a non-zero velocity wakes a body, so it is written only when an axis really
            // changed.
            if (v != b.GetLinearVelocity()) b.SetLinearVelocity(v);
            r.frozen = b.GetPosition();
        }
        // Taken after moves and frozen axes are applied, so it is the velocity the body enters the
        // step with.
        r.velBefore = b.GetLinearVelocity();
    }
    // Must follow the loop over bodies: RelativeMatrix uses the host's recorded pose, and a stale
    // one would make each collider on a moved body look displaced. With host and collider both
    // shifted by 5, the relative matrix is unchanged and the fixtures stay.
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        ColliderRecord& r = colliders_[i];
        if (!r.used || r.host < 0 || !bodies_[static_cast<std::size_t>(r.host)].body) continue;
        const std::uint64_t sig = ChainSig(r.collider->transform());
        if (sig == r.sig) continue;
        // Recorded whether or not a rebuild follows. A collider whose last build failed is tried
        // again at any change of its chain, even if its relative matrix is still near the old one.
        r.sig = sig;
        // The shape changes only when the collider moved relative to its body (a child object
        // moved, or a scale changed); a moving body carries it as it is.
        if (!Near(RelativeMatrix(static_cast<int>(i)), r.built) || (!r.collider->hasShape_ && !r.lastError.empty()))
            BuildFixtures(static_cast<int>(i));
    }
}

void PhysicsWorld::FinishStep(float dt) {
    (void)dt;
    for (auto& r : bodies_) {
        if (!r.used || !r.rb || !r.body || r.body->GetType() == b2_staticBody) continue;
        b2Body& b = *r.body;
        if (r.hasMove || r.hasMoveRotation) {
            if (b.GetType() == b2_kinematicBody) {
                // Nothing pushes a kinematic body: land exactly on the target.
                b.SetTransform(r.hasMove ? r.moveTarget : b.GetPosition(), r.hasMoveRotation ? r.moveRotation : b.GetAngle());
            }
            // The speed made up for the move must not linger, or the body would fly on past its
            // target in the next step.
            b.SetLinearVelocity(r.savedVelocity);
            b.SetAngularVelocity(r.savedAngular);
            r.hasMove = r.hasMoveRotation = false;
        }
        const RigidbodyConstraints2D k = r.rb->constraints_;
        const bool fx = HasFlag(k, RigidbodyConstraints2D::FreezePositionX);
        const bool fy = HasFlag(k, RigidbodyConstraints2D::FreezePositionY);
        // Comes after the kinematic landing above, so a frozen axis wins over a move target on
        // that axis.
        if (fx || fy) {
            b2Vec2 p = b.GetPosition();
            b2Vec2 v = b.GetLinearVelocity();
            if (fx) {
                p.x = r.frozen.x;
                v.x = 0.0f;
            }
            if (fy) {
                p.y = r.frozen.y;
                v.y = 0.0f;
            }
            // Skipped when nothing drifted, since SetTransform also updates the body's proxies in
            // the tree.
            if (p != b.GetPosition()) b.SetTransform(p, b.GetAngle());
            b.SetLinearVelocity(v);
        }

        const b2Vec2 p = b.GetPosition();
        const float a = b.GetAngle();
        // Exact comparison is intended: a sleeping or resting body leaves its Transform untouched,
        // so no rounding creeps in through repeated conversion.
        if (p == r.bodyPos && a == r.bodyAngle) continue;
        Transform& t = *r.transform;
        // Position and rotation are written separately, each only if it changed, and the object's
        // z is kept because Box2D has none.
        if (p != r.bodyPos) {
            if (!t.parent()) t.SetLocalPosition(Vec3(p.x, p.y, t.localPosition().z));
            else t.SetPosition(Vec3(p.x, p.y, t.position().z));
        }
        if (a != r.bodyAngle) t.SetRotation(a * Mathf::Rad2Deg);
        r.bodyPos = p;
        r.bodyAngle = a;
        // Read back from the Transform, because going through a parent may round it slightly away
        // from p, and SyncBeforeStep compares with exact equality.
        const Vec3 wp = t.position();
        // Taken after the writes above, so the next sync does not see them as a move by game code.
        r.sig = ChainSig(t);
        r.pos = {wp.x, wp.y};
        r.rot = t.rotation();
        // The body's colliders moved with it: their shapes stand.
        for (int c = r.firstCollider; c >= 0; c = colliders_[static_cast<std::size_t>(c)].next)
            colliders_[static_cast<std::size_t>(c)].sig = ChainSig(colliders_[static_cast<std::size_t>(c)].collider->transform());
    }
}

// ---- debug draw ----

void PhysicsWorld::Render() {
    if (!DebugDraw::enabled()) return;
    for (const auto& r : colliders_) {
        if (!r.used || r.fixtures.empty()) continue;
        // All fixtures of a collider sit on one body, so the first one answers for them all.
        const b2Body* body = r.fixtures.front()->GetBody();
        Color color{0.55f, 0.6f, 0.55f, 1.0f};  // static
        // The trigger colour goes before body type; a dynamic body is drawn bright while awake and
        // dull while asleep.
        if (r.collider->isTrigger_) color = {1.0f, 0.85f, 0.2f, 1.0f};
        else if (body->GetType() == b2_kinematicBody) color = {0.4f, 0.7f, 1.0f, 1.0f};
        else if (body->GetType() == b2_dynamicBody) color = body->IsAwake() ? Color{0.3f, 1.0f, 0.4f, 1.0f} : Color{0.5f, 0.7f, 0.5f, 1.0f};
        const b2Transform& xf = body->GetTransform();
        for (const b2Fixture* f : r.fixtures) {
            const b2Shape* s = f->GetShape();
            switch (s->GetType()) {
                case b2Shape::e_circle: {
                    const auto* c = static_cast<const b2CircleShape*>(s);
                    DebugDraw::AddCircle(V2(b2Mul(xf, c->m_p)), c->m_radius, color);
                    break;
                }
                case b2Shape::e_polygon: {
                    const auto* poly = static_cast<const b2PolygonShape*>(s);
                    // The index wraps to close the outline: with 4 corners the last line runs from
                    // 3 to 0. Rounding added to the polygon is not drawn.
                    for (int32 i = 0; i < poly->m_count; ++i)
                        DebugDraw::AddLine(V2(b2Mul(xf, poly->m_vertices[i])),
                                           V2(b2Mul(xf, poly->m_vertices[(i + 1) % poly->m_count])), color);
                    break;
                }
                case b2Shape::e_edge: {
                    const auto* e = static_cast<const b2EdgeShape*>(s);
                    DebugDraw::AddLine(V2(b2Mul(xf, e->m_vertex1)), V2(b2Mul(xf, e->m_vertex2)), color);
                    break;
                }
                case b2Shape::e_chain: {
                    const auto* ch = static_cast<const b2ChainShape*>(s);
                    // One line fewer than there are points. A loop closes all the same, as Box2D
                    // stores its first point again at the end, while an open line is drawn twice,
                    // once for each of its two chains.
                    for (int32 i = 0; i + 1 < ch->m_count; ++i)
                        DebugDraw::AddLine(V2(b2Mul(xf, ch->m_vertices[i])), V2(b2Mul(xf, ch->m_vertices[i + 1])), color);
                    break;
                }
                default: break;
            }
        }
    }
    const Color contact{1.0f, 0.2f, 0.2f, 1.0f};
    for (const PointData& p : points_) DebugDraw::AddCircle(p.point, 0.06f, contact);
}

}  // namespace ln
