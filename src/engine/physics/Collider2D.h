// The base of every 2D collider. A collider belongs to the nearest Rigidbody2D up its object's
// hierarchy (its own object included); with none it is a static collider. Its tag and layer are its
// object's: changing the object's layer re-filters its contacts at once, re-parenting the object
// re-attaches it to the body now above it.
//
// A collider is in the world while its object is active, it is enabled and its body (if any) is
// simulated. Shape values (offset, size, radius, points ...) are in the object's local space and
// scale with the object's world scale; changing one rebuilds the shape. Geometry that Box2D cannot
// take (no area, crossing edges, points on top of each other, zero or negative sizes) is rejected
// with a log line naming the object, and the collider then stays out of the world until fixed.
//
// Callbacks (OnCollision*2D, OnTrigger*2D) go to the behaviours of the collider's object and, when
// the body sits on another object, to that object's behaviours too. See Physics2D.h for the order.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

namespace ln {

class PhysicsWorld;
class Rigidbody2D;
namespace detail {
struct ShapeList;
}

class Collider2D : public Component {
    LN_TYPE(Collider2D, Component)

public:
    ~Collider2D() override;

    // Shift of the shape from the object's origin, in local units.
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 o);
    // A trigger reports overlaps (OnTrigger*2D) and never pushes anything.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on);
    // Coulomb friction (0 slides freely; pairs combine as the square root of the product).
    float friction() const { return friction_; }
    void SetFriction(float f);
    // Restitution 0..1 (pairs take the larger of the two).
    float bounciness() const { return bounciness_; }
    void SetBounciness(float b);
    // Kilograms per square unit; feeds the body's mass when it uses auto mass, and spreads an
    // explicit mass over the colliders in proportion otherwise.
    float density() const { return density_; }
    void SetDensity(float d);

    // The body this collider moves with (null for a static collider).
    Rigidbody2D* attachedRigidbody() const;
    // The world-space box around the shape (centred on the object with zero size while the
    // collider is out of the world).
    Bounds bounds() const;
    // True while the collider is part of the simulation.
    bool isInWorld() const { return slot_ >= 0 && hasShape_; }
    // True while this collider touches other (as of the last step).
    bool IsTouching(const Collider2D& other) const;
    // True when the world point lies inside the shape.
    bool OverlapPoint(Vec2 point) const;

    // Stable order key of colliders: the order they were created in.
    std::uint64_t serial() const { return serial_; }

    // Lifecycle hooks: enter and leave the world, re-filter, re-attach.
    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;
    void OnTransformParentChanged() override;

protected:
    Collider2D();
    // Rebuilds the shape after a change of a shape value.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    // Appends this collider's geometry in its object's local space (offset applied).
    virtual void AppendShapes(detail::ShapeList& out) const = 0;

    Vec2 offset_{};
    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    float density_ = 1.0f;

    std::uint64_t serial_ = 0;
    PhysicsWorld* world_ = nullptr;  // set while the world keeps a record for this collider
    int slot_ = -1;
    bool hasShape_ = false;
};

}  // namespace ln
