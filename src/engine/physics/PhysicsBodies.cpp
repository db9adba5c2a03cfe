// Bodies and colliders as the world keeps them: records indexed by the components, each collider
// linked to the body that carries it (its own object's or the nearest one up the hierarchy, else
// a static host of its own), moved between hosts as bodies come and go.
#include "engine/physics/PhysicsWorld.h"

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

// Any value other than Kinematic and Static becomes a dynamic body.
b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

}  // namespace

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
    // A reused slot starts from a blank record, so no pose, flag or link of its former body
    // survives. Callers hold on to the index rather than a reference, since adding a record can
    // move the others.
    bodies_[static_cast<std::size_t>(h)] = BodyRecord{};
    bodies_[static_cast<std::size_t>(h)].used = true;
    return h;
}

// Returns the slot and destroys its Box2D body, if there is one. Colliders still linked to it must
// be unlinked or reattached beforehand, because their host index would otherwise name a slot that
// the next AllocBody hands out.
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
    // Fields are reset one by one, so a field added to ColliderRecord needs a line here too:
    // ColliderLeave clears only used and collider, and the rest still holds the last collider's
    // values.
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

// Gives the component its record on first use and the same one afterwards. The record may exist
// without a Box2D body, which lets colliders link to a Rigidbody2D before it enters the world.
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

bool PhysicsWorld::InReach(BodyRecord& r, Vec2 p, float degrees, const char* outcome) {
    constexpr float kFar = PhysicsLimits::kWorldExtent;
    const bool ok = std::fabs(p.x) <= kFar && std::fabs(p.y) <= kFar && std::isfinite(degrees);  // NaN fails too
    if (!ok && !r.outOfReach) {
        const std::string who = r.rb ? "Rigidbody2D on '" + r.rb->gameObject().path() + "'"
                                     : "the collider on '" + r.transform->gameObject().path() + "'";
        Log::Error(who + " stands beyond the physics world's reach (" + std::to_string(static_cast<double>(p.x)) + ", " +
                   std::to_string(static_cast<double>(p.y)) + "; at most " + std::to_string(static_cast<long>(kFar)) +
                   " units from the origin): " + outcome);
    }
    // The flag remembers the last outcome, so a body that stays out of reach is logged once, and
    // again only after it has come back and left anew.
    r.outOfReach = !ok;
    return ok;
}

void PhysicsWorld::CreateBody(int h) {
    BodyRecord& r = bodies_[static_cast<std::size_t>(h)];
    const Vec3 p = r.transform->position();
    const float rot = r.transform->rotation();
    r.sig = ChainSig(*r.transform);
    r.pos = {p.x, p.y};
    r.rot = rot;
    // Box2D asserts on a non-finite pose or a negative damping: such a body stays out of the world.
    if (!InReach(r, {p.x, p.y}, rot, "it is left out of the physics world")) return;
    auto finite = [](float v, float otherwise) { return std::isfinite(v) ? v : otherwise; };
    b2BodyDef def;
    def.position = {p.x, p.y};
    def.angle = rot * Mathf::Deg2Rad;
    if (Rigidbody2D* rb = r.rb) {
        def.type = ToB2(rb->bodyType_);
        def.gravityScale = finite(rb->gravityScale_, 1.0f);
        // The comparison turns zero, negative and NaN drag into 0, and finite does the same for
        // infinity.
        def.linearDamping = rb->drag_ > 0.0f ? finite(rb->drag_, 0.0f) : 0.0f;
        def.angularDamping = rb->angularDrag_ > 0.0f ? finite(rb->angularDrag_, 0.0f) : 0.0f;
        def.fixedRotation = rb->freezeRotation();
        def.bullet = rb->collisionMode_ == CollisionDetectionMode2D::Continuous;
        // A static body does not move, so the velocity kept in the component is not handed to it.
        if (def.type != b2_staticBody) {
            def.linearVelocity = {finite(rb->velocity_.x, 0.0f), finite(rb->velocity_.y, 0.0f)};
            def.angularVelocity = finite(rb->angularVelocity_, 0.0f) * Mathf::Deg2Rad;
        }
    } else {
        def.type = b2_staticBody;
    }
    r.body = world_->CreateBody(&def);
    // Read back from Box2D instead of copied from def, so the record holds exactly what the body
    // holds.
    r.bodyPos = r.body->GetPosition();
    r.bodyAngle = r.body->GetAngle();
}

// Puts the collider at the head of the host's singly linked list. Linking 3 and then 7 gives
// firstCollider 7, then 3, then -1. The collider must not be on another list, since its next index
// is overwritten.
void PhysicsWorld::Link(int c, int h) {
    ColliderRecord& r = colliders_[static_cast<std::size_t>(c)];
    r.host = h;
    r.next = bodies_[static_cast<std::size_t>(h)].firstCollider;
    bodies_[static_cast<std::size_t>(h)].firstCollider = c;
}

void PhysicsWorld::Unlink(int c) {
    ColliderRecord& r = colliders_[static_cast<std::size_t>(c)];
    if (r.host < 0) return;
    // Walks the links themselves rather than the records, so removing the head and removing a
    // later collider are the same assignment.
    int* link = &bodies_[static_cast<std::size_t>(r.host)].firstCollider;
    while (*link >= 0 && *link != c) link = &colliders_[static_cast<std::size_t>(*link)].next;
    if (*link == c) *link = r.next;
    r.host = -1;
    r.next = -1;
}

// The search begins at the collider's own object and climbs, so the nearest Rigidbody2D wins. One
// marked removed_ is passed over, which lets BodyRemoved find new hosts while the component is
// still in its object's list.
Rigidbody2D* PhysicsWorld::FindHost(const Collider2D& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        for (const auto& comp : t->gameObject().components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && !rb->removed_) return rb;
    }
    return nullptr;
}

// Uses the recorded link while the collider is in the world and searches the hierarchy once it has
// left. Exit callbacks need the second way, because ColliderLeave has already given up the slot
// when they run. Null means a static host or no host.
Rigidbody2D* PhysicsWorld::HostOf(const Collider2D& c) const {
    if (c.slot_ >= 0) {
        const int h = colliders_[static_cast<std::size_t>(c.slot_)].host;
        return h >= 0 ? bodies_[static_cast<std::size_t>(h)].rb : nullptr;
    }
    return FindHost(c);
}

void PhysicsWorld::WakeTouching(b2Body* body) {
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

// ---- bodies ----

void PhysicsWorld::BodyEnter(Rigidbody2D& rb) {
    if (rb.removed_ || rb.gameObject().destroyed()) return;
    const int h = RecordFor(rb);
    if (bodies_[static_cast<std::size_t>(h)].body) return;
    // Holds back exit callbacks while hosts change: a callback could otherwise alter the collider
    // lists, or scratchColliders_, in the middle of the loops below.
    ++holdDrain_;
    CreateBody(h);
    // Colliders below that were static or on a body higher up now move with this one.
    scratchColliders_.clear();
    // Collected first and moved afterwards, because Reattach frees and takes slots in colliders_.
    // The FindHost test leaves out colliders that have a nearer Rigidbody2D between them and this
    // one.
    for (const auto& r : colliders_)
        if (r.used && r.collider && r.host != h && r.collider->transform().IsChildOf(rb.transform()) &&
            FindHost(*r.collider) == &rb)
            scratchColliders_.push_back(r.collider);
    // Colliders already linked here had no body to carry their fixtures until now. This runs
    // before the reattaching, since ColliderEnter builds the fixtures of those that join.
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
    // The velocities are saved in the component, angular in degrees, so that CreateBody can
    // restore them when the body enters again. A static body is skipped because its zero
    // velocities would overwrite the kept ones.
    if (r.body->GetType() != b2_staticBody) {
        rb.velocity_ = V2(r.body->GetLinearVelocity());
        rb.angularVelocity_ = r.body->GetAngularVelocity() * Mathf::Rad2Deg;
    }
    for (int c = r.firstCollider; c >= 0; c = colliders_[static_cast<std::size_t>(c)].next) {
        ColliderRecord& cr = colliders_[static_cast<std::size_t>(c)];
        // The colliders stay linked to the record without fixtures; BodyEnter walks the same list
        // to build them again.
        EndPairsOf(*cr.collider);
        cr.fixtures.clear();  // DestroyBody frees them
        cr.collider->hasShape_ = false;
    }
    world_->DestroyBody(r.body);
    r.body = nullptr;
    // A pending move belongs to the body just destroyed and must not act on its successor.
    r.hasMove = r.hasMoveRotation = false;
    DrainIfIdle();
}

void PhysicsWorld::BodyRemoved(Rigidbody2D& rb) {
    // Set before anything else so that FindHost no longer returns this component. Each collider
    // then reattaches to the next body up the hierarchy, or to a static host of its own.
    rb.removed_ = true;
    if (rb.slot_ < 0) return;
    ++holdDrain_;
    BodyLeave(rb);
    const int h = rb.slot_;
    // The list is copied because Reattach unlinks each collider from the very chain being walked.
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

// Needs a record with both a Rigidbody2D and a body; BodyTypeChanged checks this through BodyOf.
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
    // Box2D recomputes the mass from the fixtures in SetType, so the component's mass has to be
    // applied again.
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
    // SetFixedRotation resets the body's mass data as well, hence the second ApplyMass.
    ApplyMass(rb.slot_);
}

// Only stores the target, so a second call before it is used replaces the first. Without a body
// the request is dropped.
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

// Moves the transform first and lets the body follow, so the transform changes even when there is
// no body or the body is refused as out of reach. The transform's z is kept.
void PhysicsWorld::Teleport(Rigidbody2D& rb, Vec2 position, float degrees, bool setPosition, bool setRotation) {
    Transform& t = rb.transform();
    if (setPosition) t.SetPosition(Vec3(position.x, position.y, t.position().z));
    if (setRotation) t.SetRotation(degrees);
    b2Body* b = BodyOf(rb);
    if (!b) return;
    BodyRecord& r = bodies_[static_cast<std::size_t>(rb.slot_)];
    const Vec3 p = t.position();
    if (!InReach(r, {p.x, p.y}, t.rotation(), "its body stays where it was")) return;
    // The record takes the new pose together with the body, so transform, record and body agree
    // after the jump.
    r.sig = ChainSig(t);
    r.pos = {p.x, p.y};
    r.rot = t.rotation();
    // With only a position given, the body keeps its own angle instead of one converted back from
    // the transform's degrees.
    b->SetTransform({p.x, p.y}, setRotation ? r.rot * Mathf::Deg2Rad : b->GetAngle());
    r.bodyPos = b->GetPosition();
    r.bodyAngle = b->GetAngle();
    r.frozen = r.bodyPos;
    // SetTransform does not wake anyone: a sleeping body that rested on this one would stay
    // hanging in the air.
    WakeTouching(b);
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
}

// ---- colliders ----

void PhysicsWorld::ColliderEnter(Collider2D& c) {
    // A collider that already has a slot is left alone, so entering twice is harmless.
    if (c.slot_ >= 0 || c.gameObject().destroyed()) return;
    const int idx = AllocCollider();
    colliders_[static_cast<std::size_t>(idx)].collider = &c;
    c.slot_ = idx;
    c.world_ = this;
    if (Rigidbody2D* rb = FindHost(c)) {
        const int h = RecordFor(*rb);
        Link(idx, h);
        // If the host has no body yet, the collider is only linked, and BodyEnter builds its
        // fixtures later.
        if (bodies_[static_cast<std::size_t>(h)].body) BuildFixtures(idx);
    } else {
        const int h = AllocBody();
        // The static host follows the collider's own transform and carries this collider alone.
        bodies_[static_cast<std::size_t>(h)].transform = &c.transform();
        CreateBody(h);
        Link(idx, h);
        BuildFixtures(idx);
    }
}

void PhysicsWorld::ColliderLeave(Collider2D& c) {
    if (c.slot_ < 0) return;
    const int idx = c.slot_;
    // Pairs are ended and fixtures destroyed while the host is still known, since FreeBody below
    // may destroy the body that carries them.
    EndPairsOf(c);
    DestroyFixtures(idx);
    const int h = colliders_[static_cast<std::size_t>(idx)].host;
    Unlink(idx);
    if (h >= 0) {
        // A static host has no Rigidbody2D and goes with its only collider; a real body stays and
        // has its mass worked out without this one.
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
    // Comes last because the exit callbacks may bring colliders in again, this one included, and
    // must find the slot already released.
    DrainIfIdle();
}

// Leaves and enters again so that the host is looked up afresh. Exits wait until the collider has
// its new host; one that is inactive or disabled only leaves.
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
    // Refilter makes Box2D ask ShouldCollide again for the contacts that exist, so a changed layer
    // takes effect without new fixtures.
    for (b2Fixture* f : colliders_[static_cast<std::size_t>(c.slot_)].fixtures) f->Refilter();
}

void PhysicsWorld::ColliderReparented(Collider2D& c) {
    if (c.slot_ < 0) return;
    const int h = colliders_[static_cast<std::size_t>(c.slot_)].host;
    Rigidbody2D* current = h >= 0 ? bodies_[static_cast<std::size_t>(h)].rb : nullptr;
    // Reattaching ends the collider's pairs, so it is done only when the host differs. A collider
    // on its own static host compares null with null and stays.
    if (FindHost(c) != current) Reattach(c);
}

}  // namespace ln
