// Private to the physics module: the forces a collision callback adds to a body of the pair it is
// told about. Such a force answers that contact (a press onto the ground, a pull toward a wall),
// so it acts in the next step only, and only if the two colliders still touch as that step
// begins: a body that has walked off the ledge or been moved away in between does not get it.
// The world hands each step's touching contacts to ApplyFor (from Box2D's pre-solve, after the
// contacts are updated and before velocities are integrated) and clears the rest after the step.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace ln {

class ContactForceQueue {
public:
    // A force on `body` answering the contact of the colliders with serials lo < hi; at `point`
    // (world) unless atCenter.
    void Add(const b2Body* body, std::uint64_t lo, std::uint64_t hi, b2Vec2 force, b2Vec2 point, bool atCenter);
    bool empty() const { return entries_.empty(); }
    // The pair (lo, hi) touches in this step, between bodies a and b: their queued forces act now,
    // each once however many Box2D contacts the pair has.
    void ApplyFor(std::uint64_t lo, std::uint64_t hi, b2Body* a, b2Body* b);
    // After the step: what did not act is dropped.
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        const b2Body* body;
        std::uint64_t lo;
        std::uint64_t hi;
        b2Vec2 force;
        b2Vec2 point;
        bool atCenter;
        bool applied;
    };
    std::vector<Entry> entries_;
};

}  // namespace ln
