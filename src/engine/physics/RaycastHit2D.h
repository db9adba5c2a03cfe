// The result of a ray or line cast. Tests false when nothing was hit. The pointers are valid until
// the end of the frame (destroyed objects are freed then): use them within the tick.
#pragma once

#include "engine/core/Math.h"

namespace ln {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the collider's body (null for a static collider)
    Vec2 point;       // world point where the ray met the collider's surface
    Vec2 normal;      // the surface normal there (unit); against the ray for a ray starting inside
    float distance = 0.0f;  // from the ray's origin to point
    float fraction = 0.0f;  // distance / the ray's length

    explicit operator bool() const { return collider != nullptr; }
    // The body's transform when the collider has a body, else the collider's.
    Transform* transform() const;
};

}  // namespace ln
