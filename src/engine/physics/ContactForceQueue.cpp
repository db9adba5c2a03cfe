#include "engine/physics/ContactForceQueue.h"

namespace ln {

void ContactForceQueue::Add(const b2Body* body, std::uint64_t lo, std::uint64_t hi, b2Vec2 force, b2Vec2 point,
                            bool atCenter) {
    entries_.push_back({body, lo, hi, force, point, atCenter, false});
}

void ContactForceQueue::ApplyFor(std::uint64_t lo, std::uint64_t hi, b2Body* a, b2Body* b) {
    // Entries are few (a force or two a step from the ninja's contacts): a scan is the quickest.
    for (Entry& e : entries_) {
        if (e.applied || e.lo != lo || e.hi != hi) continue;
        // The body is compared, never followed: one that left the world meanwhile matches nothing.
        b2Body* body = e.body == a ? a : (e.body == b ? b : nullptr);
        if (!body) continue;
        e.applied = true;
        if (e.atCenter) body->ApplyForceToCenter(e.force, true);
        else body->ApplyForce(e.force, e.point, true);
    }
}

}  // namespace ln
