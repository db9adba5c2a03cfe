// What a collision callback receives. Everything is seen from the receiver: `otherCollider` is
// the receiver's own collider, `collider` the one it touches. The record and its pointers are valid
// only during the callback: keep a Ref to an object or a component, never the pointer.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace ln {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vec2 point;              // world position of the contact
    Vec2 normal;             // unit, pointing from the other collider toward the receiver
    float separation = 0.0f;  // negative while the shapes overlap
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // the receiver's own collider
};

class Collision2D {
public:
    Collider2D* collider = nullptr;        // the other collider
    Collider2D* otherCollider = nullptr;   // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;      // the other collider's body (null when static)
    Rigidbody2D* otherRigidbody = nullptr; // the receiver's body (null when static)
    // The contact points of the pair at the end of the step (none in an exit).
    std::vector<ContactPoint2D> contacts;
    int contactCount = 0;
    // The other body's velocity minus the receiver's, as they entered the step.
    Vec2 relativeVelocity;

    GameObject* gameObject() const;  // the other collider's object
    Transform* transform() const;    // the other collider's transform
};

}  // namespace ln
