/*
 * Links a collider component to the physics world. OnEnable enters it, and after that the stored
 * world pointer decides whether a change is passed on: with no world, setters only store their
 * value and queries fall back to a plain answer. Shape and material setters share one path,
 * ShapeChanged, which asks the world for a rebuild.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace ln {
namespace {
// Counts up and is never reused, so a serial also tells a new collider from a destroyed one.
std::uint64_t g_nextSerial = 1;
}

LN_DEFINE_TYPE(Collider2D)
void Collider2D::Describe(TypeBuilder<Collider2D>& t) {
    t.Property("offset", &Collider2D::offset, &Collider2D::SetOffset)
        .Range(-PhysicsLimits::kWorldExtent, PhysicsLimits::kWorldExtent)
        .Property("isTrigger", &Collider2D::isTrigger, &Collider2D::SetIsTrigger)
        .Property("friction", &Collider2D::friction, &Collider2D::SetFriction)
        .Property("bounciness", &Collider2D::bounciness, &Collider2D::SetBounciness)
        .Property("density", &Collider2D::density, &Collider2D::SetDensity);
}

Collider2D::Collider2D() : serial_(g_nextSerial++) {}

Collider2D::~Collider2D() {
    // The derived part is already destroyed at this point, so ColliderLeave must not reach
    // AppendShapes, which is pure virtual in this class.
    if (world_ && slot_ >= 0) world_->ColliderLeave(*this);
}

void Collider2D::ShapeChanged() {
    if (world_) world_->ColliderRebuild(*this);
}

void Collider2D::SetOffset(Vec2 o) {
    offset_ = o;
    ShapeChanged();
}

void Collider2D::SetIsTrigger(bool on) {
    // Setting the same value again costs no rebuild; the other setters here rebuild each time.
    if (on == isTrigger_) return;
    isTrigger_ = on;
    ShapeChanged();
}

void Collider2D::SetFriction(float f) {
    friction_ = f;
    ShapeChanged();
}

void Collider2D::SetBounciness(float b) {
    bounciness_ = b;
    ShapeChanged();
}

void Collider2D::SetDensity(float d) {
    density_ = d;
    ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (world_) return world_->HostOf(*this);
    // Out of the world, the nearest body is searched from the collider's own object upward,
    // passing over bodies marked as removed.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* rb = t->gameObject().GetComponent<Rigidbody2D>(); rb && !rb->removed_) return rb;
    return nullptr;
}

Bounds Collider2D::bounds() const {
    Vec2 lo, hi;
    // Corners (1, 2) and (3, 6) give centre (2, 4) and size (2, 4).
    if (world_ && world_->ColliderBounds(*this, lo, hi)) return {(lo + hi) * 0.5f, hi - lo};
    return {transform().position(), {}};
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return world_ && isInWorld() && other.isInWorld() && world_->Touching(*this, other);
}

bool Collider2D::OverlapPoint(Vec2 point) const { return world_ && world_->ColliderContains(*this, point); }

void Collider2D::OnEnable() { PhysicsWorld::Get().ColliderEnter(*this); }

void Collider2D::OnDisable() {
    if (world_) world_->ColliderLeave(*this);
}

void Collider2D::OnLayerChanged() {
    if (world_) world_->ColliderRefilter(*this);
}

void Collider2D::OnTransformParentChanged() {
    if (world_) world_->ColliderReparented(*this);
}

}  // namespace ln
