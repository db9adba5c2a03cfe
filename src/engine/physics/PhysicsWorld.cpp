#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DebugDraw.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace ln {
namespace {

constexpr float kWeld = 0.5f * b2_linearSlop;     // Box2D merges polygon corners closer than this
constexpr float kChainGap = 1.05f * b2_linearSlop;  // Box2D needs chain points farther apart than this

b2Vec2 B2(Vec2 v) { return {v.x, v.y}; }
Vec2 V2(b2Vec2 v) { return {v.x, v.y}; }

// A fingerprint of a transform chain: which transforms it holds and their local versions. Any
// change of a local value, and any re-parenting, anywhere up the chain changes it.
std::uint64_t ChainSig(const Transform& t) {
    std::uint64_t h = 1469598103934665603ull;
    for (const Transform* p = &t; p; p = p->parent()) {
        h = (h ^ reinterpret_cast<std::uintptr_t>(p)) * 1099511628211ull;
        h = (h ^ p->localVersion()) * 1099511628211ull;
    }
    return h;
}

bool Near(const Affine2D& x, const Affine2D& y) {
    constexpr float e = 1e-5f;
    return std::fabs(x.a - y.a) < e && std::fabs(x.b - y.b) < e && std::fabs(x.c - y.c) < e &&
           std::fabs(x.d - y.d) < e && std::fabs(x.tx - y.tx) < e && std::fabs(x.ty - y.ty) < e;
}

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

std::string Describe(const Collider2D& c) { return c.GetType().name() + " on '" + c.gameObject().path() + "'"; }

}  // namespace

PhysicsWorld::PhysicsWorld() {
    world_ = std::make_unique<b2World>(B2(current_.gravity));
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
    world_->SetContactFilter(nullptr);
    world_->SetContactListener(nullptr);
    world_.reset();
}

// ---- settings ----

bool PhysicsWorld::Building() const {
    Engine& e = Engine::Get();
    return &e.targetScene() != &e.activeScene();
}

const PhysicsSettings& PhysicsWorld::settings() const {
    return Building() && stagedFor_ == &Engine::Get().targetScene() ? staged_ : current_;
}

PhysicsSettings& PhysicsWorld::EditSettings() {
    if (!Building()) return current_;
    const Scene* building = &Engine::Get().targetScene();
    if (stagedFor_ != building) {  // a scene whose build failed leaves nothing behind
        staged_ = PhysicsSettings{};
        stagedFor_ = building;
    }
    return staged_;
}

void PhysicsWorld::SettingsChanged(bool matrixChanged) {
    if (!Building()) ApplySettings(matrixChanged);
}

void PhysicsWorld::SceneLoaded(Scene& scene) {
    const PhysicsSettings next = stagedFor_ == &scene ? staged_ : PhysicsSettings{};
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

void PhysicsWorld::RefilterAll() {
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const int ia = RecordOf(a);
    const int ib = RecordOf(b);
    if (ia < 0 || ib < 0) return false;
    const int la = colliders_[static_cast<std::size_t>(ia)].collider->gameObject().layer();
    const int lb = colliders_[static_cast<std::size_t>(ib)].collider->gameObject().layer();
    return (current_.matrix[static_cast<std::size_t>(la)] >> lb & 1u) != 0;
}

// ---- records ----

int PhysicsWorld::AllocBody() {
    int h;
    if (!freeBodies_.empty()) {
        h = freeBodies_.back();
        freeBodies_.pop_back();
    } else {
        h = static_cast<int>(bodies_.size());
        bodies_.emplace_back();
    }
    bodies_[static_cast<std::size_t>(h)] = BodyRecord{};
    bodies_[static_cast<std::size_t>(h)].used = true;
    return h;
}

void PhysicsWorld::FreeBody(int h) {
    BodyRecord& r = bodies_[static_cast<std::size_t>(h)];
    if (r.body) world_->DestroyBody(r.body);
    r = BodyRecord{};
    freeBodies_.push_back(h);
}

int PhysicsWorld::AllocCollider() {
    int c;
    if (!freeColliders_.empty()) {
        c = freeColliders_.back();
        freeColliders_.pop_back();
    } else {
        c = static_cast<int>(colliders_.size());
        colliders_.emplace_back();
    }
    ColliderRecord& r = colliders_[static_cast<std::size_t>(c)];
    r.used = true;
    r.collider = nullptr;
    r.host = -1;
    r.next = -1;
    r.fixtures.clear();  // keeps its memory for the next collider in this slot
    r.sig = 0;
    r.built = Affine2D{};
    r.lastError.clear();
    return c;
}

int PhysicsWorld::RecordFor(Rigidbody2D& rb) {
    if (rb.slot_ >= 0) return rb.slot_;
    const int h = AllocBody();
    BodyRecord& r = bodies_[static_cast<std::size_t>(h)];
    r.rb = &rb;
    r.transform = &rb.transform();
    rb.slot_ = h;
    rb.world_ = this;
    return h;
}

void PhysicsWorld::CreateBody(int h) {
    BodyRecord& r = bodies_[static_cast<std::size_t>(h)];
    const Vec3 p = r.transform->position();
    const float rot = r.transform->rotation();
    b2BodyDef def;
    def.position = {p.x, p.y};
    def.angle = rot * Mathf::Deg2Rad;
    if (Rigidbody2D* rb = r.rb) {
        def.type = ToB2(rb->bodyType_);
        def.gravityScale = rb->gravityScale_;
        def.linearDamping = rb->drag_;
        def.angularDamping = rb->angularDrag_;
        def.fixedRotation = rb->freezeRotation();
        def.bullet = rb->collisionMode_ == CollisionDetectionMode2D::Continuous;
        if (def.type != b2_staticBody) {
            def.linearVelocity = B2(rb->velocity_);
            def.angularVelocity = rb->angularVelocity_ * Mathf::Deg2Rad;
        }
    } else {
        def.type = b2_staticBody;
    }
    r.body = world_->CreateBody(&def);
    r.sig = ChainSig(*r.transform);
    r.pos = {p.x, p.y};
    r.rot = rot;
    r.bodyPos = r.body->GetPosition();
    r.bodyAngle = r.body->GetAngle();
}

void PhysicsWorld::Link(int c, int h) {
    ColliderRecord& r = colliders_[static_cast<std::size_t>(c)];
    r.host = h;
    r.next = bodies_[static_cast<std::size_t>(h)].firstCollider;
    bodies_[static_cast<std::size_t>(h)].firstCollider = c;
}

void PhysicsWorld::Unlink(int c) {
    ColliderRecord& r = colliders_[static_cast<std::size_t>(c)];
    if (r.host < 0) return;
    int* link = &bodies_[static_cast<std::size_t>(r.host)].firstCollider;
    while (*link >= 0 && *link != c) link = &colliders_[static_cast<std::size_t>(*link)].next;
    if (*link == c) *link = r.next;
    r.host = -1;
    r.next = -1;
}

Rigidbody2D* PhysicsWorld::FindHost(const Collider2D& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        for (const auto& comp : t->gameObject().components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && !rb->removed_) return rb;
    }
    return nullptr;
}

Rigidbody2D* PhysicsWorld::HostOf(const Collider2D& c) const {
    if (c.slot_ >= 0) {
        const int h = colliders_[static_cast<std::size_t>(c.slot_)].host;
        return h >= 0 ? bodies_[static_cast<std::size_t>(h)].rb : nullptr;
    }
    return FindHost(c);
}

Affine2D PhysicsWorld::RelativeMatrix(int c) const {
    const ColliderRecord& r = colliders_[static_cast<std::size_t>(c)];
    const BodyRecord& h = bodies_[static_cast<std::size_t>(r.host)];
    const Affine2D body = Affine2D::TRS(Vec3(h.pos.x, h.pos.y, 0.0f), h.rot, Vec3(1, 1, 1));
    return body.Inverse() * r.collider->transform().localToWorldMatrix();
}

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
    r.sig = ChainSig(col.transform());
    if (!body) return;
    const Affine2D m = RelativeMatrix(c);
    r.built = m;

    shapes_.Clear();
    col.AppendShapes(shapes_);
    b2FixtureDef def;
    def.density = std::max(col.density_, 0.0f);
    def.friction = std::max(col.friction_, 0.0f);
    def.restitution = Mathf::Clamp(col.bounciness_, 0.0f, 1.0f);
    def.isSensor = col.isTrigger_;
    def.userData.pointer = static_cast<std::uintptr_t>(c + 1);

    // Everything is checked before Box2D sees it: it asserts (or silently substitutes a unit box)
    // on degenerate geometry.
    std::string error;
    const float scaleX = std::sqrt(m.a * m.a + m.b * m.b);
    const float scaleY = std::sqrt(m.c * m.c + m.d * m.d);
    for (std::size_t i = 0; i < shapes_.count && error.empty(); ++i) {
        const detail::ShapePiece& piece = shapes_.pieces[i];
        scratchPoints_.clear();
        for (Vec2 v : piece.points) {
            const Vec3 q = m.Apply(Vec3(v.x, v.y, 0.0f));
            scratchPoints_.push_back({q.x, q.y});
        }
        switch (piece.kind) {
            case detail::ShapePiece::Kind::Circle: {
                const float radius = piece.radius * std::max(scaleX, scaleY);
                if (!(radius > b2_linearSlop) || !std::isfinite(radius) || scratchPoints_.empty() ||
                    !std::isfinite(scratchPoints_[0].x) || !std::isfinite(scratchPoints_[0].y)) {
                    error = "the radius is too small";
                    break;
                }
                b2CircleShape s;
                s.m_p = B2(scratchPoints_[0]);
                s.m_radius = radius;
                def.shape = &s;
                r.fixtures.push_back(body->CreateFixture(&def));
                break;
            }
            case detail::ShapePiece::Kind::Polygon: {
                if (!detail::DecomposePolygon(scratchPoints_, b2_maxPolygonVertices, kWeld, scratchPieces_, error)) break;
                const float rounding = piece.radius * std::min(scaleX, scaleY);
                for (const auto& convex : scratchPieces_) {
                    b2Vec2 verts[b2_maxPolygonVertices];
                    for (std::size_t k = 0; k < convex.size(); ++k) verts[k] = B2(convex[k]);
                    b2PolygonShape s;
                    s.Set(verts, static_cast<int32>(convex.size()));
                    if (rounding > 0.0f && std::isfinite(rounding)) s.m_radius += rounding;
                    def.shape = &s;
                    r.fixtures.push_back(body->CreateFixture(&def));
                }
                break;
            }
            case detail::ShapePiece::Kind::Chain: {
                bool closed = false;
                if (!detail::PrepareChain(scratchPoints_, kChainGap, closed, error)) break;
                const auto n = static_cast<int32>(scratchPoints_.size());
                static_assert(sizeof(Vec2) == sizeof(b2Vec2), "points are handed to Box2D as they are");
                const auto* verts = reinterpret_cast<const b2Vec2*>(scratchPoints_.data());
                if (closed) {
                    b2ChainShape s;
                    s.CreateLoop(verts, n);
                    def.shape = &s;
                    r.fixtures.push_back(body->CreateFixture(&def));
                } else {
                    // Box2D chains collide on one side only; an open line is two chains, one per
                    // side, each with ghost ends so bodies glide over the joints.
                    for (int side = 0; side < 2; ++side) {
                        if (side == 1) std::reverse(scratchPoints_.begin(), scratchPoints_.end());
                        const b2Vec2 first = verts[0];
                        const b2Vec2 last = verts[n - 1];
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
        DestroyFixtures(c);
        const std::string line = Describe(col) + " is left out of the physics world: " + error;
        if (line != r.lastError) {  // once per fault, not once per step
            Log::Error(line);
            r.lastError = line;
        }
    } else {
        r.lastError.clear();
    }
    col.hasShape_ = !r.fixtures.empty();
    if (bodies_[static_cast<std::size_t>(r.host)].rb) ApplyMass(r.host);
}

void PhysicsWorld::ApplyMass(int h) {
    BodyRecord& r = bodies_[static_cast<std::size_t>(h)];
    if (!r.body || !r.rb || r.body->GetType() != b2_dynamicBody) return;
    r.body->ResetMassData();
    if (r.rb->useAutoMass_) return;
    b2MassData md;
    r.body->GetMassData(&md);
    const float mass = std::max(r.rb->mass_, 1e-4f);
    if (md.mass > 0.0f) md.I *= mass / md.mass;
    md.mass = mass;
    r.body->SetMassData(&md);
}

void PhysicsWorld::WakeTouching(b2Body* body) {
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

bool PhysicsWorld::Accept(int c, int mask) const {
    if (c < 0) return false;
    const ColliderRecord& r = colliders_[static_cast<std::size_t>(c)];
    if (!r.used || !r.collider) return false;
    const Collider2D& col = *r.collider;
    if (col.isTrigger_ && !current_.queriesHitTriggers) return false;
    const GameObject& go = col.gameObject();
    return (static_cast<unsigned>(mask) >> go.layer() & 1u) != 0 && !go.destroyed();
}

int PhysicsWorld::fixtureCount() const {
    int n = 0;
    for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++n;
    return n;
}

// ---- bodies ----

void PhysicsWorld::BodyEnter(Rigidbody2D& rb) {
    if (rb.removed_ || rb.gameObject().destroyed()) return;
    const int h = RecordFor(rb);
    if (bodies_[static_cast<std::size_t>(h)].body) return;
    ++holdDrain_;
    CreateBody(h);
    // Colliders below that were static or on a body higher up now move with this one.
    scratchColliders_.clear();
    for (const auto& r : colliders_)
        if (r.used && r.collider && r.host != h && r.collider->transform().IsChildOf(rb.transform()) &&
            FindHost(*r.collider) == &rb)
            scratchColliders_.push_back(r.collider);
    for (int c = bodies_[static_cast<std::size_t>(h)].firstCollider; c >= 0; c = colliders_[static_cast<std::size_t>(c)].next)
        BuildFixtures(c);
    for (Collider2D* c : scratchColliders_) Reattach(*c);
    ApplyMass(h);
    --holdDrain_;
    DrainIfIdle();
}

void PhysicsWorld::BodyLeave(Rigidbody2D& rb) {
    if (rb.slot_ < 0) return;
    BodyRecord& r = bodies_[static_cast<std::size_t>(rb.slot_)];
    if (!r.body) return;
    if (r.body->GetType() != b2_staticBody) {
        rb.velocity_ = V2(r.body->GetLinearVelocity());
        rb.angularVelocity_ = r.body->GetAngularVelocity() * Mathf::Rad2Deg;
    }
    for (int c = r.firstCollider; c >= 0; c = colliders_[static_cast<std::size_t>(c)].next) {
        ColliderRecord& cr = colliders_[static_cast<std::size_t>(c)];
        EndPairsOf(*cr.collider);
        cr.fixtures.clear();  // DestroyBody frees them
        cr.collider->hasShape_ = false;
    }
    world_->DestroyBody(r.body);
    r.body = nullptr;
    r.hasMove = r.hasMoveRotation = false;
    DrainIfIdle();
}

void PhysicsWorld::BodyRemoved(Rigidbody2D& rb) {
    rb.removed_ = true;
    if (rb.slot_ < 0) return;
    ++holdDrain_;
    BodyLeave(rb);
    const int h = rb.slot_;
    scratchColliders_.clear();
    for (int c = bodies_[static_cast<std::size_t>(h)].firstCollider; c >= 0; c = colliders_[static_cast<std::size_t>(c)].next)
        scratchColliders_.push_back(colliders_[static_cast<std::size_t>(c)].collider);
    for (Collider2D* c : scratchColliders_) Reattach(*c);
    // Anything still linked (a collider that could not re-enter) is let go.
    for (int c = bodies_[static_cast<std::size_t>(h)].firstCollider; c >= 0;) {
        const int next = colliders_[static_cast<std::size_t>(c)].next;
        colliders_[static_cast<std::size_t>(c)].host = -1;
        colliders_[static_cast<std::size_t>(c)].next = -1;
        c = next;
    }
    FreeBody(h);
    rb.slot_ = -1;
    rb.world_ = nullptr;
    --holdDrain_;
    DrainIfIdle();
}

b2Body* PhysicsWorld::BodyOf(const Rigidbody2D& rb) const {
    return rb.slot_ >= 0 ? bodies_[static_cast<std::size_t>(rb.slot_)].body : nullptr;
}

void PhysicsWorld::ApplyBodyType(int h) {
    BodyRecord& r = bodies_[static_cast<std::size_t>(h)];
    const b2BodyType type = ToB2(r.rb->bodyType_);
    if (r.body->GetType() == type) return;
    r.body->SetType(type);
    // SetType drops the body's contacts and only finds them again a step later, which would read
    // as an exit and an enter. Re-enabling makes Box2D find them at the start of the next step,
    // so pairs that still touch stay touching.
    r.body->SetEnabled(false);
    r.body->SetEnabled(true);
    if (type != b2_staticBody) r.body->SetAwake(true);
    ApplyMass(h);
}

void PhysicsWorld::BodyTypeChanged(Rigidbody2D& rb) {
    if (BodyOf(rb)) ApplyBodyType(rb.slot_);
}

void PhysicsWorld::BodyMassChanged(Rigidbody2D& rb) {
    if (BodyOf(rb)) ApplyMass(rb.slot_);
}

void PhysicsWorld::BodyFixedRotationChanged(Rigidbody2D& rb) {
    b2Body* b = BodyOf(rb);
    if (!b) return;
    b->SetFixedRotation(rb.freezeRotation());
    ApplyMass(rb.slot_);
}

void PhysicsWorld::SetMoveTarget(Rigidbody2D& rb, Vec2 target) {
    if (!BodyOf(rb)) return;
    BodyRecord& r = bodies_[static_cast<std::size_t>(rb.slot_)];
    r.hasMove = true;
    r.moveTarget = B2(target);
}

void PhysicsWorld::SetMoveRotation(Rigidbody2D& rb, float degrees) {
    if (!BodyOf(rb)) return;
    BodyRecord& r = bodies_[static_cast<std::size_t>(rb.slot_)];
    r.hasMoveRotation = true;
    r.moveRotation = degrees * Mathf::Deg2Rad;
}

void PhysicsWorld::Teleport(Rigidbody2D& rb, Vec2 position, float degrees, bool setPosition, bool setRotation) {
    Transform& t = rb.transform();
    if (setPosition) t.SetPosition(Vec3(position.x, position.y, t.position().z));
    if (setRotation) t.SetRotation(degrees);
    b2Body* b = BodyOf(rb);
    if (!b) return;
    BodyRecord& r = bodies_[static_cast<std::size_t>(rb.slot_)];
    const Vec3 p = t.position();
    r.sig = ChainSig(t);
    r.pos = {p.x, p.y};
    r.rot = t.rotation();
    b->SetTransform({p.x, p.y}, setRotation ? r.rot * Mathf::Deg2Rad : b->GetAngle());
    r.bodyPos = b->GetPosition();
    r.bodyAngle = b->GetAngle();
    r.frozen = r.bodyPos;
    WakeTouching(b);
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
}

// ---- colliders ----

void PhysicsWorld::ColliderEnter(Collider2D& c) {
    if (c.slot_ >= 0 || c.gameObject().destroyed()) return;
    const int idx = AllocCollider();
    colliders_[static_cast<std::size_t>(idx)].collider = &c;
    c.slot_ = idx;
    c.world_ = this;
    if (Rigidbody2D* rb = FindHost(c)) {
        const int h = RecordFor(*rb);
        Link(idx, h);
        if (bodies_[static_cast<std::size_t>(h)].body) BuildFixtures(idx);
    } else {
        const int h = AllocBody();
        bodies_[static_cast<std::size_t>(h)].transform = &c.transform();
        CreateBody(h);
        Link(idx, h);
        BuildFixtures(idx);
    }
}

void PhysicsWorld::ColliderLeave(Collider2D& c) {
    if (c.slot_ < 0) return;
    const int idx = c.slot_;
    EndPairsOf(c);
    DestroyFixtures(idx);
    const int h = colliders_[static_cast<std::size_t>(idx)].host;
    Unlink(idx);
    if (h >= 0) {
        if (!bodies_[static_cast<std::size_t>(h)].rb) FreeBody(h);
        else ApplyMass(h);
    }
    ColliderRecord& r = colliders_[static_cast<std::size_t>(idx)];
    r.used = false;
    r.collider = nullptr;
    freeColliders_.push_back(idx);
    c.slot_ = -1;
    c.world_ = nullptr;
    c.hasShape_ = false;
    DrainIfIdle();
}

void PhysicsWorld::Reattach(Collider2D& c) {
    ++holdDrain_;
    ColliderLeave(c);
    if (c.isActiveAndEnabled()) ColliderEnter(c);
    --holdDrain_;
    DrainIfIdle();
}

void PhysicsWorld::ColliderRebuild(Collider2D& c) {
    if (c.slot_ >= 0) BuildFixtures(c.slot_);
}

void PhysicsWorld::ColliderRefilter(Collider2D& c) {
    if (c.slot_ < 0) return;
    for (b2Fixture* f : colliders_[static_cast<std::size_t>(c.slot_)].fixtures) f->Refilter();
}

void PhysicsWorld::ColliderReparented(Collider2D& c) {
    if (c.slot_ < 0) return;
    const int h = colliders_[static_cast<std::size_t>(c.slot_)].host;
    Rigidbody2D* current = h >= 0 ? bodies_[static_cast<std::size_t>(h)].rb : nullptr;
    if (FindHost(c) != current) Reattach(c);
}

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

bool PhysicsWorld::ColliderContains(const Collider2D& c, Vec2 p) const {
    if (c.slot_ < 0) return false;
    for (const b2Fixture* f : colliders_[static_cast<std::size_t>(c.slot_)].fixtures)
        if (f->TestPoint(B2(p))) return true;
    return false;
}

bool PhysicsWorld::Touching(const Collider2D& a, const Collider2D& b) const {
    const std::uint64_t lo = std::min(a.serial_, b.serial_);
    const std::uint64_t hi = std::max(a.serial_, b.serial_);
    const auto it = std::lower_bound(touching_.begin(), touching_.end(), std::make_pair(lo, hi),
                                     [this](int slot, const std::pair<std::uint64_t, std::uint64_t>& k) {
                                         const PairState& p = pairs_[static_cast<std::size_t>(slot)];
                                         return std::make_pair(p.keyLo, p.keyHi) < k;
                                     });
    if (it == touching_.end()) return false;
    const PairState& p = pairs_[static_cast<std::size_t>(*it)];
    return p.keyLo == lo && p.keyHi == hi;
}

// ---- the step ----

void PhysicsWorld::FixedStep() {
    const float dt = Time::fixedDeltaTime();
    inStep_ = true;
    SweepDestroyed();
    SyncBeforeStep(dt);
    world_->Step(dt, std::max(current_.velocityIterations, 1), std::max(current_.positionIterations, 1));
    contactForces_.Clear();
    FinishStep(dt);
    CollectPairs();
    inStep_ = false;
    Dispatch();
}

void PhysicsWorld::SweepDestroyed() {
    // Objects flagged for destruction leave the world now rather than when they are freed at the
    // end of the frame: they are already gone for every query.
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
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
        const std::uint64_t sig = ChainSig(*r.transform);
        if (sig != r.sig) {
            r.sig = sig;
            const Vec3 p = r.transform->position();
            const float rot = r.transform->rotation();
            if (p.x != r.pos.x || p.y != r.pos.y || rot != r.rot) {
                r.pos = {p.x, p.y};
                r.rot = rot;
                r.body->SetTransform({p.x, p.y}, rot * Mathf::Deg2Rad);
                r.bodyPos = r.body->GetPosition();
                r.bodyAngle = r.body->GetAngle();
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
            r.savedVelocity = b.GetLinearVelocity();
            r.savedAngular = b.GetAngularVelocity();
            if (r.hasMove) b.SetLinearVelocity((1.0f / dt) * (r.moveTarget - b.GetPosition()));
            if (r.hasMoveRotation) b.SetAngularVelocity((r.moveRotation - b.GetAngle()) / dt);
            b.SetAwake(true);
        }
        const RigidbodyConstraints2D k = r.rb->constraints_;
        const bool fx = HasFlag(k, RigidbodyConstraints2D::FreezePositionX);
        const bool fy = HasFlag(k, RigidbodyConstraints2D::FreezePositionY);
        if (fx || fy) {
            b2Vec2 v = b.GetLinearVelocity();
            if (fx) v.x = 0.0f;
            if (fy) v.y = 0.0f;
            if (v != b.GetLinearVelocity()) b.SetLinearVelocity(v);
            r.frozen = b.GetPosition();
        }
        r.velBefore = b.GetLinearVelocity();
    }
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        ColliderRecord& r = colliders_[i];
        if (!r.used || r.host < 0 || !bodies_[static_cast<std::size_t>(r.host)].body) continue;
        const std::uint64_t sig = ChainSig(r.collider->transform());
        if (sig == r.sig) continue;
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
            b.SetLinearVelocity(r.savedVelocity);
            b.SetAngularVelocity(r.savedAngular);
            r.hasMove = r.hasMoveRotation = false;
        }
        const RigidbodyConstraints2D k = r.rb->constraints_;
        const bool fx = HasFlag(k, RigidbodyConstraints2D::FreezePositionX);
        const bool fy = HasFlag(k, RigidbodyConstraints2D::FreezePositionY);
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
            if (p != b.GetPosition()) b.SetTransform(p, b.GetAngle());
            b.SetLinearVelocity(v);
        }

        const b2Vec2 p = b.GetPosition();
        const float a = b.GetAngle();
        if (p == r.bodyPos && a == r.bodyAngle) continue;
        Transform& t = *r.transform;
        if (p != r.bodyPos) {
            if (!t.parent()) t.SetLocalPosition(Vec3(p.x, p.y, t.localPosition().z));
            else t.SetPosition(Vec3(p.x, p.y, t.position().z));
        }
        if (a != r.bodyAngle) t.SetRotation(a * Mathf::Rad2Deg);
        r.bodyPos = p;
        r.bodyAngle = a;
        const Vec3 wp = t.position();
        r.sig = ChainSig(t);
        r.pos = {wp.x, wp.y};
        r.rot = t.rotation();
        // The body's colliders moved with it: their shapes stand.
        for (int c = r.firstCollider; c >= 0; c = colliders_[static_cast<std::size_t>(c)].next)
            colliders_[static_cast<std::size_t>(c)].sig = ChainSig(colliders_[static_cast<std::size_t>(c)].collider->transform());
    }
}

// ---- pairs and callbacks ----

int PhysicsWorld::NewPair(const TouchEntry& t, bool trigger) {
    int slot;
    if (!freePairs_.empty()) {
        slot = freePairs_.back();
        freePairs_.pop_back();
    } else {
        slot = static_cast<int>(pairs_.size());
        pairs_.emplace_back();
    }
    PairState& p = pairs_[static_cast<std::size_t>(slot)];
    const std::uint32_t gen = p.gen + 1;
    p = PairState{};
    p.gen = gen;
    p.used = true;
    p.keyLo = t.lo;
    p.keyHi = t.hi;
    const int a = RecordOf(t.contact->GetFixtureA());
    const int b = RecordOf(t.contact->GetFixtureB());
    Collider2D* ca = colliders_[static_cast<std::size_t>(a)].collider;
    Collider2D* cb = colliders_[static_cast<std::size_t>(b)].collider;
    p.lo = t.loIsA ? ca : cb;
    p.hi = t.loIsA ? cb : ca;
    p.trigger = trigger;
    return slot;
}

void PhysicsWorld::FreePair(int slot) {
    PairState& p = pairs_[static_cast<std::size_t>(slot)];
    const std::uint32_t gen = p.gen + 1;
    p = PairState{};
    p.gen = gen;
    freePairs_.push_back(slot);
}

void PhysicsWorld::CollectPairs() {
    entries_.clear();
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        const int a = RecordOf(c->GetFixtureA());
        const int b = RecordOf(c->GetFixtureB());
        if (a < 0 || b < 0) continue;
        const std::uint64_t sa = colliders_[static_cast<std::size_t>(a)].collider->serial_;
        const std::uint64_t sb = colliders_[static_cast<std::size_t>(b)].collider->serial_;
        entries_.push_back({std::min(sa, sb), std::max(sa, sb), c, sa < sb});
    }
    std::sort(entries_.begin(), entries_.end(), [](const TouchEntry& x, const TouchEntry& y) {
        return x.lo != y.lo ? x.lo < y.lo : x.hi < y.hi;
    });

    points_.clear();
    exits_.clear();
    enters_.clear();
    stays_.clear();
    nextTouching_.clear();
    std::size_t j = 0;  // walks the pairs touching after the last step, in the same order
    for (std::size_t i = 0; i < entries_.size();) {
        const TouchEntry& first = entries_[i];
        std::size_t end = i;
        while (end < entries_.size() && entries_[end].lo == first.lo && entries_[end].hi == first.hi) ++end;

        auto olderKey = [&](std::size_t k) {
            const PairState& p = pairs_[static_cast<std::size_t>(touching_[k])];
            return p.keyLo != first.lo ? p.keyLo < first.lo : p.keyHi < first.hi;
        };
        while (j < touching_.size() && olderKey(j)) {
            PairState& gone = pairs_[static_cast<std::size_t>(touching_[j])];
            gone.exiting = true;
            exits_.push_back({touching_[j], gone.gen});
            ++j;
        }
        const bool trigger = first.contact->GetFixtureA()->IsSensor() || first.contact->GetFixtureB()->IsSensor();
        int slot = -1;
        if (j < touching_.size()) {
            PairState& p = pairs_[static_cast<std::size_t>(touching_[j])];
            if (p.keyLo == first.lo && p.keyHi == first.hi) {
                if (p.trigger == trigger) {
                    slot = touching_[j];
                    stays_.push_back({slot, p.gen});
                } else {  // became or stopped being a trigger pair: one kind ends, the other begins
                    p.exiting = true;
                    exits_.push_back({touching_[j], p.gen});
                }
                ++j;
            }
        }
        if (slot < 0) {
            slot = NewPair(first, trigger);
            enters_.push_back({slot, pairs_[static_cast<std::size_t>(slot)].gen});
        }
        nextTouching_.push_back(slot);

        PairState& p = pairs_[static_cast<std::size_t>(slot)];
        p.pointsBegin = static_cast<int>(points_.size());
        for (std::size_t k = i; k < end; ++k) {
            b2Contact* c = entries_[k].contact;
            const int pc = c->GetManifold()->pointCount;
            if (pc == 0) continue;
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            // Box2D's normal points from fixture A to B; ours from hi toward lo.
            const Vec2 n = entries_[k].loIsA ? -V2(wm.normal) : V2(wm.normal);
            for (int q = 0; q < pc; ++q) points_.push_back({V2(wm.points[q]), n, wm.separations[q]});
        }
        p.pointsCount = static_cast<int>(points_.size()) - p.pointsBegin;
        const int ra = RecordOf(first.contact->GetFixtureA());
        const int rb = RecordOf(first.contact->GetFixtureB());
        const b2Vec2 va = bodies_[static_cast<std::size_t>(colliders_[static_cast<std::size_t>(ra)].host)].velBefore;
        const b2Vec2 vb = bodies_[static_cast<std::size_t>(colliders_[static_cast<std::size_t>(rb)].host)].velBefore;
        p.relVel = first.loIsA ? V2(vb - va) : V2(va - vb);
        i = end;
    }
    for (; j < touching_.size(); ++j) {
        PairState& gone = pairs_[static_cast<std::size_t>(touching_[j])];
        gone.exiting = true;
        exits_.push_back({touching_[j], gone.gen});
    }
    touching_.swap(nextTouching_);
}

bool PhysicsWorld::Live(const Collider2D* c) const {
    return c && c->slot_ >= 0 && c->hasShape_ && !c->gameObject().destroyed();
}

bool PhysicsWorld::Current(const PairEvent& e) const {
    const PairState& p = pairs_[static_cast<std::size_t>(e.slot)];
    return p.used && p.gen == e.gen && !p.exiting;
}

void PhysicsWorld::RemoveFromTouching(int slot) {
    const auto it = std::find(touching_.begin(), touching_.end(), slot);
    if (it != touching_.end()) touching_.erase(it);
}

void PhysicsWorld::EndPairsOf(const Collider2D& c) {
    const std::uint64_t s = c.serial_;
    std::size_t w = 0;
    for (std::size_t i = 0; i < touching_.size(); ++i) {
        const int slot = touching_[i];
        PairState& p = pairs_[static_cast<std::size_t>(slot)];
        if (p.keyLo == s || p.keyHi == s) {
            p.exiting = true;
            pendingExits_.push_back({slot, p.gen});
        } else {
            touching_[w++] = slot;
        }
    }
    touching_.resize(w);
}

void PhysicsWorld::DrainIfIdle() {
    if (!inStep_ && !dispatching_ && holdDrain_ == 0 && !pendingExits_.empty()) {
        dispatching_ = true;
        DrainExits();
        dispatching_ = false;
    }
}

void PhysicsWorld::DrainExits() {
    // Exits sent from here may end more pairs; the queue grows while it is read.
    for (std::size_t i = 0; i < pendingExits_.size(); ++i) DeliverExit(PairEvent(pendingExits_[i]));
    pendingExits_.clear();
}

void PhysicsWorld::Dispatch() {
    dispatching_ = true;
    DrainExits();
    for (const PairEvent& e : exits_) {
        DeliverExit(e);
        DrainExits();
    }
    for (const PairEvent& e : enters_) {
        DeliverEnterOrStay(e, Phase::Enter);
        DrainExits();
    }
    for (const PairEvent& e : stays_) {
        DeliverEnterOrStay(e, Phase::Stay);
        DrainExits();
    }
    // Objects destroyed by the callbacks leave now, so their partners hear of it at once.
    SweepDestroyed();
    DrainExits();
    dispatching_ = false;
}

void PhysicsWorld::DeliverEnterOrStay(PairEvent e, Phase phase) {
    if (!Current(e)) return;
    {
        PairState& p = pairs_[static_cast<std::size_t>(e.slot)];
        if (phase == Phase::Enter && (!Live(p.lo.get()) || !Live(p.hi.get()))) {
            // One side is on its way out before anyone heard of the pair: nobody ever will.
            RemoveFromTouching(e.slot);
            FreePair(e.slot);
            return;
        }
    }
    for (int side = 0; side < 2; ++side) {
        if (!Current(e)) return;  // a callback ended the pair
        PairState& p = pairs_[static_cast<std::size_t>(e.slot)];
        Collider2D* own = side == 0 ? p.lo.get() : p.hi.get();
        Collider2D* other = side == 0 ? p.hi.get() : p.lo.get();
        if (!Live(own) || !Live(other)) continue;
        (side == 0 ? p.toldLo : p.toldHi) = true;
        const int telling = telling_;
        telling_ = p.trigger ? -1 : e.slot;
        Tell(*own, *other, p, side == 0, phase);
        telling_ = telling;
    }
}

bool PhysicsWorld::DeferContactForce(const Rigidbody2D& rb, Vec2 force, Vec2 point, bool atCenter) {
    if (telling_ < 0 || rb.slot_ < 0) return false;
    const PairState& p = pairs_[static_cast<std::size_t>(telling_)];
    const Collider2D* lo = p.lo.get();
    const Collider2D* hi = p.hi.get();
    if (!(lo && HostOf(*lo) == &rb) && !(hi && HostOf(*hi) == &rb)) return false;  // not this contact's body
    b2Body* body = bodies_[static_cast<std::size_t>(rb.slot_)].body;
    if (!body) return false;
    // A force wakes its body, as any other force does, kept or not: a ninja pressing on the
    // ground stays awake, so whatever appears on him (a trigger, a flame) is met at once.
    body->SetAwake(true);
    contactForces_.Add(body, p.keyLo, p.keyHi, B2(force), B2(point), atCenter);
    return true;
}

void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Called by Box2D for every touching solid contact as a step begins (and again in its
    // time-of-impact pass, after the velocities are done: a force applied then is cleared with
    // the step's forces and has no effect).
    if (contactForces_.empty()) return;
    const int a = RecordOf(contact->GetFixtureA());
    const int b = RecordOf(contact->GetFixtureB());
    if (a < 0 || b < 0) return;
    const std::uint64_t sa = colliders_[static_cast<std::size_t>(a)].collider->serial_;
    const std::uint64_t sb = colliders_[static_cast<std::size_t>(b)].collider->serial_;
    contactForces_.ApplyFor(std::min(sa, sb), std::max(sa, sb), contact->GetFixtureA()->GetBody(),
                            contact->GetFixtureB()->GetBody());
}

void PhysicsWorld::DeliverExit(PairEvent e) {
    PairState& p0 = pairs_[static_cast<std::size_t>(e.slot)];
    if (!p0.used || p0.gen != e.gen) return;
    for (int side = 0; side < 2; ++side) {
        PairState& p = pairs_[static_cast<std::size_t>(e.slot)];
        if (!p.used || p.gen != e.gen) return;
        const bool told = side == 0 ? p.toldLo : p.toldHi;
        Collider2D* own = side == 0 ? p.lo.get() : p.hi.get();
        Collider2D* other = side == 0 ? p.hi.get() : p.lo.get();
        if (!told || !own || !other || own->gameObject().destroyed()) continue;
        Tell(*own, *other, p, side == 0, Phase::Exit);
    }
    PairState& p = pairs_[static_cast<std::size_t>(e.slot)];
    if (p.used && p.gen == e.gen) FreePair(e.slot);
}

void PhysicsWorld::Tell(Collider2D& own, Collider2D& other, const PairState& p, bool ownIsLo, Phase phase) {
    Collision2D* col = nullptr;
    if (!p.trigger) {
        col = &collision_;
        col->collider = &other;
        col->otherCollider = &own;
        col->rigidbody = HostOf(other);
        col->otherRigidbody = HostOf(own);
        col->contacts.clear();
        if (phase != Phase::Exit)
            for (int i = 0; i < p.pointsCount; ++i) {
                const PointData& d = points_[static_cast<std::size_t>(p.pointsBegin + i)];
                col->contacts.push_back({d.point, ownIsLo ? d.normal : -d.normal, d.separation, &other, &own});
            }
        col->contactCount = static_cast<int>(col->contacts.size());
        col->relativeVelocity = ownIsLo ? p.relVel : -p.relVel;
    }
    const bool trigger = p.trigger;
    Ref<Rigidbody2D> body = HostOf(own);
    Ref<GameObject> colliderObject = &own.gameObject();
    SendToObject(own.gameObject(), other, col, trigger, phase);
    Rigidbody2D* rb = body.get();
    if (rb && colliderObject && &rb->gameObject() != colliderObject.get())
        SendToObject(rb->gameObject(), other, col, trigger, phase);
}

void PhysicsWorld::SendToObject(GameObject& go, Collider2D& other, const Collision2D* collision, bool trigger,
                                Phase phase) {
    for (std::size_t i = 0; i < go.components().size(); ++i) {
        if (!go.activeInHierarchy() || go.destroyed()) return;
        Component* comp = go.components()[i].get();
        // The type table answers faster than dynamic_cast, which this loop would pay per contact.
        if (!comp->GetType().IsA(Behaviour::StaticType())) continue;
        auto* b = static_cast<Behaviour*>(comp);
        if (trigger) {
            switch (phase) {
                case Phase::Enter: b->OnTriggerEnter2D(other); break;
                case Phase::Stay: b->OnTriggerStay2D(other); break;
                case Phase::Exit: b->OnTriggerExit2D(other); break;
            }
        } else {
            switch (phase) {
                case Phase::Enter: b->OnCollisionEnter2D(*collision); break;
                case Phase::Stay: b->OnCollisionStay2D(*collision); break;
                case Phase::Exit: b->OnCollisionExit2D(*collision); break;
            }
        }
    }
}

// ---- queries ----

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
    float length;
    std::vector<RaycastHit2D>* out;  // all hits (RaycastAll)
    // closest hit (Raycast)
    int best = -1;
    float fraction = 2.0f;
    std::uint64_t serial = 0;
    b2Vec2 point{0, 0};
    b2Vec2 normal{0, 0};
    bool inside = false;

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

    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        const auto* proxy = static_cast<const b2FixtureProxy*>(tree->GetUserData(proxyId));
        b2Fixture* f = proxy->fixture;
        const int c = w->RecordOf(f);
        if (!w->Accept(c, mask)) return input.maxFraction;
        if (startInside && f->GetShape()->GetChildCount() == 1 && f->TestPoint(origin)) {
            const b2Vec2 d = input.p2 - input.p1;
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
    if (dir == Vec2{} || !(distance >= 0.0f)) return hit;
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
    hit.point = walk.inside ? origin : V2(walk.point);
    hit.normal = walk.inside ? -dir : V2(walk.normal);
    hit.fraction = walk.inside ? 0.0f : walk.fraction;
    hit.distance = hit.fraction * distance;
    return hit;
}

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
    for (RaycastHit2D& h : out) h.rigidbody = HostOf(*h.collider);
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

    bool QueryCallback(int32 proxyId) {
        const auto* proxy = static_cast<const b2FixtureProxy*>(tree->GetUserData(proxyId));
        b2Fixture* f = proxy->fixture;
        const int c = w->RecordOf(f);
        if (!w->Accept(c, mask)) return true;
        const bool hit = shape ? b2TestOverlap(shape, 0, f->GetShape(), proxy->childIndex, xf, f->GetBody()->GetTransform())
                               : f->TestPoint(point);
        if (hit) out->push_back(w->colliders_[static_cast<std::size_t>(c)].collider);
        return true;
    }
};

namespace {
void SortUnique(std::vector<Collider2D*>& out) {
    std::sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) { return a->serial() < b->serial(); });
    out.erase(std::unique(out.begin(), out.end()), out.end());
}
}  // namespace

int PhysicsWorld::OverlapShape(const b2Shape& shape, const b2Transform& xf, int mask, std::vector<Collider2D*>& out) {
    out.clear();
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    OverlapWalk walk{this, &world_->GetContactManager().m_broadPhase, mask, &shape, xf, {0, 0}, &out};
    walk.tree->Query(&walk, box);
    SortUnique(out);
    return static_cast<int>(out.size());
}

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

// ---- debug draw ----

void PhysicsWorld::Render() {
    if (!DebugDraw::enabled()) return;
    for (const auto& r : colliders_) {
        if (!r.used || r.fixtures.empty()) continue;
        const b2Body* body = r.fixtures.front()->GetBody();
        Color color{0.55f, 0.6f, 0.55f, 1.0f};  // static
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
