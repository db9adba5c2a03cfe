// Contact tracking and dispatch: which collider pairs touch after each step (the layer matrix
// decides which may), compared with the step before to tell enter, stay and exit, and delivered
// to the behaviours in a stable order once Box2D is done, so callbacks may destroy or deactivate
// anything.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace ln {
using detail::B2;
using detail::V2;

// Reading one row is enough because the matrix is symmetric. With layers 8 and 17 it tests bit 17
// of row 8. A fixture without a collider record collides with nothing.
bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const int ia = RecordOf(a);
    const int ib = RecordOf(b);
    if (ia < 0 || ib < 0) return false;
    const int la = colliders_[static_cast<std::size_t>(ia)].collider->gameObject().layer();
    const int lb = colliders_[static_cast<std::size_t>(ib)].collider->gameObject().layer();
    return (current_.matrix[static_cast<std::size_t>(la)] >> lb & 1u) != 0;
}

// Binary search over touching_, which is sorted by the pair's two serials, lower first: serials 12
// and 5 are looked up as (5, 12). Whatever changes touching_ has to keep that order.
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
    // The generation outlives the reset and grows on both NewPair and FreePair, so an event that
    // still names an earlier use of the slot no longer matches. A slot first used with generation
    // 1 is freed at 2 and reused at 3.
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
    // lo is the collider with the lower serial, whichever fixture Box2D made A.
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

// Merges the sorted contacts of this step with the sorted pairs of the last one. With (1,2) and
// (3,4) touching before and contacts (1,2), (1,2) and (2,5) now, (1,2) stays with the points of
// both contacts, (2,5) enters and (3,4) exits. Nothing is delivered here; Dispatch reads the three
// lists.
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
    // Sorting brings the contacts of one pair together, as colliders with several fixtures can
    // have several, and makes the callback order independent of Box2D's list.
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
        // Old pairs that sort before the current one have no contact left, so they exit. Their
        // slots stay in use until DeliverExit frees them, as the exit still needs their colliders.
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
        // Reached for a pair that is new or has changed kind. The changed one gets a second slot,
        // so its old exit and its new enter can both be pending.
        if (slot < 0) {
            slot = NewPair(first, trigger);
            enters_.push_back({slot, pairs_[static_cast<std::size_t>(slot)].gen});
        }
        nextTouching_.push_back(slot);

        // Fetched only now, because NewPair may add to pairs_ and move its elements.
        PairState& p = pairs_[static_cast<std::size_t>(slot)];
        p.pointsBegin = static_cast<int>(points_.size());
        for (std::size_t k = i; k < end; ++k) {
            b2Contact* c = entries_[k].contact;
            const int pc = c->GetManifold()->pointCount;
            // Sensor contacts have no manifold points, so trigger pairs end up with an empty range
            // in points_.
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
        // Velocity of hi relative to lo, taken from velBefore of the two hosts. With lo at rest
        // and hi falling at 5, it is (0, -5); Tell flips the sign when hi is the one told.
        p.relVel = first.loIsA ? V2(vb - va) : V2(va - vb);
        i = end;
    }
    // What remains of the old list sorts after the last contact and has ended too.
    for (; j < touching_.size(); ++j) {
        PairState& gone = pairs_[static_cast<std::size_t>(touching_[j])];
        gone.exiting = true;
        exits_.push_back({touching_[j], gone.gen});
    }
    // nextTouching_ was filled in key order, so touching_ stays sorted for Touching and for the
    // next merge.
    touching_.swap(nextTouching_);
}

// A collider counts as live while it has a slot and a shape and its object is not being destroyed.
// BodyLeave clears the shape but keeps the slot, so both are tested.
bool PhysicsWorld::Live(const Collider2D* c) const {
    return c && c->slot_ >= 0 && c->hasShape_ && !c->gameObject().destroyed();
}

// False once the slot has been freed or reused, or when the pair is already on its way out; enters
// and stays collected earlier are then dropped.
bool PhysicsWorld::Current(const PairEvent& e) const {
    const PairState& p = pairs_[static_cast<std::size_t>(e.slot)];
    return p.used && p.gen == e.gen && !p.exiting;
}

void PhysicsWorld::RemoveFromTouching(int slot) {
    // Searched one by one, since touching_ is ordered by serials and not by slot. The erase keeps
    // the order of the rest.
    const auto it = std::find(touching_.begin(), touching_.end(), slot);
    if (it != touching_.end()) touching_.erase(it);
}

// Takes the collider's pairs out of touching_ and queues their exits without calling anyone. The
// others are moved down in place and stay sorted: ending 2 in (1,2), (2,3), (3,4) leaves (3,4). A
// pair already taken out is not found again, so it is not queued twice.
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
    // Exits go out at once only when no step runs, no callback is being delivered and nobody holds
    // them back. In the other cases they stay queued for whoever drains next.
    if (!inStep_ && !dispatching_ && holdDrain_ == 0 && !pendingExits_.empty()) {
        // Makes a leave inside one of these callbacks add to the queue instead of starting a
        // second drain, which would clear the queue under the loop.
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

// Sends what CollectPairs sorted into lists: exits, then enters, then stays. The queue is drained
// first for exits left from before, and then after each event, so the exits a callback causes come
// before the next event.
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
            // The told flags are still false here, so the pair can go without an exit.
            FreePair(e.slot);
            return;
        }
    }
    for (int side = 0; side < 2; ++side) {
        // Checked for each side, because the first side's callback may have disabled or destroyed
        // either collider.
        if (!Current(e)) return;  // a callback ended the pair
        PairState& p = pairs_[static_cast<std::size_t>(e.slot)];
        Collider2D* own = side == 0 ? p.lo.get() : p.hi.get();
        Collider2D* other = side == 0 ? p.hi.get() : p.lo.get();
        // The flag below is set before the call, so a callback that ends its own pair still gets
        // the exit. A side that was never told gets none.
        if (!Live(own) || !Live(other)) continue;
        (side == 0 ? p.toldLo : p.toldHi) = true;
        const int telling = telling_;
        // Marks the solid pair whose callback is running, for DeferContactForce. Trigger pairs set
        // -1, as they have no solid contact to tie a force to.
        telling_ = p.trigger ? -1 : e.slot;
        Tell(*own, *other, p, side == 0, phase);
        telling_ = telling;
    }
}

// Keeps a force given inside a solid pair's enter or stay callback, filed under that pair, so that
// PreSolve can apply it while the contact still exists. False means that nothing was kept: no such
// callback is running, or the body is missing or not part of the pair.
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
    // The serials are put lower first, as in the keys DeferContactForce stored; Box2D may have the
    // fixtures the other way round.
    contactForces_.ApplyFor(std::min(sa, sb), std::max(sa, sb), contact->GetFixtureA()->GetBody(),
                            contact->GetFixtureB()->GetBody());
}

// Tells each side that was told of the pair, then frees the slot. The generation check makes a
// second event for the same pair do nothing. The partner may have left the world already, but both
// colliders must still exist for a side to be called.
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
    // Looked up and checked again because callbacks have run since, and only the use of the slot
    // this event belongs to may be freed.
    PairState& p = pairs_[static_cast<std::size_t>(e.slot)];
    if (p.used && p.gen == e.gen) FreePair(e.slot);
}

void PhysicsWorld::Tell(Collider2D& own, Collider2D& other, const PairState& p, bool ownIsLo, Phase phase) {
    Collision2D* col = nullptr;
    if (!p.trigger) {
        // One Collision2D is reused for all solid callbacks, so its contents last only until the
        // next Tell; a behaviour that needs them later must copy them.
        col = &collision_;
        col->collider = &other;
        col->otherCollider = &own;
        col->rigidbody = HostOf(other);
        col->otherRigidbody = HostOf(own);
        col->contacts.clear();
        // Exits carry no points: points_ is refilled at every step, and an ended pair's range
        // would point at those of other pairs.
        if (phase != Phase::Exit)
            for (int i = 0; i < p.pointsCount; ++i) {
                const PointData& d = points_[static_cast<std::size_t>(p.pointsBegin + i)];
                // Stored normals point from hi toward lo, which is toward the receiver when lo is
                // told, and are turned round for hi.
                col->contacts.push_back({d.point, ownIsLo ? d.normal : -d.normal, d.separation, &other, &own});
            }
        col->contactCount = static_cast<int>(col->contacts.size());
        col->relativeVelocity = ownIsLo ? p.relVel : -p.relVel;
    }
    const bool trigger = p.trigger;
    // Kept as Refs and tested again after the first send, since those callbacks may destroy the
    // body or the collider's object.
    Ref<Rigidbody2D> body = HostOf(own);
    Ref<GameObject> colliderObject = &own.gameObject();
    SendToObject(own.gameObject(), other, col, trigger, phase);
    Rigidbody2D* rb = body.get();
    // A collider on the body's own object has been served already; sending again would call its
    // behaviours twice.
    if (rb && colliderObject && &rb->gameObject() != colliderObject.get())
        SendToObject(rb->gameObject(), other, col, trigger, phase);
}

void PhysicsWorld::SendToObject(GameObject& go, Collider2D& other, const Collision2D* collision, bool trigger,
                                Phase phase) {
    // Goes by index and asks for the size each time, because a callback may add or remove
    // components. The object's state is tested before each component, so deactivating or
    // destroying it stops the remaining calls.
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
                // collision is null for trigger pairs, so it is dereferenced only in this branch.
                case Phase::Enter: b->OnCollisionEnter2D(*collision); break;
                case Phase::Stay: b->OnCollisionStay2D(*collision); break;
                case Phase::Exit: b->OnCollisionExit2D(*collision); break;
            }
        }
    }
}

}  // namespace ln
