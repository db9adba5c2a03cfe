/*
 * Keeps a body's settings in fields and mirrors them into its Box2D body while there is one.
 * Setters store the value first, then pass it to the body or notify the world, so it outlives a
 * spell out of the world. Enabling, disabling and the simulated switch enter and leave the world,
 * and destruction removes the record. Getters of moving state read the live body, falling back to
 * the field or the transform. A record (world_ set) does not promise a body, so code touching
 * Box2D tests BodyOf's result instead.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/PhysicsWorld.h"

namespace ln {

LN_DEFINE_TYPE(Rigidbody2D)
void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& t) {
    t.Property("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::SetBodyType)
        .Property("gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::SetGravityScale)
        .Property("mass", &Rigidbody2D::mass, &Rigidbody2D::SetMass)
        .Property("useAutoMass", &Rigidbody2D::useAutoMass, &Rigidbody2D::SetUseAutoMass)
        .Property("drag", &Rigidbody2D::drag, &Rigidbody2D::SetDrag)
        .Range(0, 1e6)  // Box2D stops on a negative damping
        .Property("angularDrag", &Rigidbody2D::angularDrag, &Rigidbody2D::SetAngularDrag)
        .Range(0, 1e6)
        .Property("constraints", &Rigidbody2D::constraints, &Rigidbody2D::SetConstraints)
        .Property("freezeRotation", &Rigidbody2D::freezeRotation, &Rigidbody2D::SetFreezeRotation)
        .Property("simulated", &Rigidbody2D::simulated, &Rigidbody2D::SetSimulated)
        .Property("collisionDetectionMode", &Rigidbody2D::collisionDetectionMode,
                  &Rigidbody2D::SetCollisionDetectionMode)
        .Property("velocity", &Rigidbody2D::velocity, &Rigidbody2D::SetVelocity)
        .Property("angularVelocity", &Rigidbody2D::angularVelocity, &Rigidbody2D::SetAngularVelocity);
}

namespace {
// Takes a null world too, so callers need one null test for both a missing record and a missing
// body.
b2Body* BodyOf(const Rigidbody2D& rb, PhysicsWorld* w) { return w ? w->BodyOf(rb) : nullptr; }
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // Normally OnDestroy has let the world go; this covers a body freed without its callbacks.
    if (world_ && slot_ >= 0) world_->BodyRemoved(*this);
}

// Goes through Get() because world_ is null until the world keeps a record; nothing in this class
// assigns it.
void Rigidbody2D::OnEnable() {
    if (simulated_) PhysicsWorld::Get().BodyEnter(*this);
}

void Rigidbody2D::OnDisable() {
    if (world_) world_->BodyLeave(*this);
}

void Rigidbody2D::OnDestroy() {
    if (world_) world_->BodyRemoved(*this);
    removed_ = true;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (type == RigidbodyType2D::Static) {
        // Clears the kept speeds too, so none from before is left in the fields after a later
        // switch back to dynamic.
        velocity_ = {};
        angularVelocity_ = 0.0f;
    }
    if (world_) world_->BodyTypeChanged(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (b2Body* b = BodyOf(*this, world_)) {
        b->SetGravityScale(scale);
        // Box2D does not wake a body when its gravity scale changes; without this a sleeping one
        // would hang where it is.
        b->SetAwake(true);
    }
}

Vec2 Rigidbody2D::velocity() const {
    if (b2Body* b = BodyOf(*this, world_)) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return velocity_;
}

// Ignored for static bodies. Box2D wakes a sleeping body for a nonzero velocity, not for zero.
void Rigidbody2D::SetVelocity(Vec2 v) {
    if (bodyType_ == RigidbodyType2D::Static) return;
    velocity_ = v;
    if (b2Body* b = BodyOf(*this, world_)) b->SetLinearVelocity({v.x, v.y});
}

// The other axis comes from the live body, not the last value set: at (3, -2), SetVelocityX(5)
// gives (5, -2).
void Rigidbody2D::SetVelocityX(float vx) { SetVelocity({vx, velocity().y}); }
void Rigidbody2D::SetVelocityY(float vy) { SetVelocity({velocity().x, vy}); }

float Rigidbody2D::angularVelocity() const {
    if (b2Body* b = BodyOf(*this, world_)) return b->GetAngularVelocity() * Mathf::Rad2Deg;
    return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (bodyType_ == RigidbodyType2D::Static) return;
    angularVelocity_ = degreesPerSecond;
    // The field stays in degrees while Box2D takes radians: 180 is stored as 180 and passed on as
    // about 3.14.
    if (b2Body* b = BodyOf(*this, world_)) b->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    b2Body* b = BodyOf(*this, world_);
    // Without a dynamic body the force is dropped, not kept for later.
    if (!b || b->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else if (!world_->DeferContactForce(*this, force, {}, true)) b->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 position, ForceMode2D mode) {
    b2Body* b = BodyOf(*this, world_);
    if (!b || b->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulse({force.x, force.y}, {position.x, position.y}, true);
    else if (!world_->DeferContactForce(*this, force, position, false))
        b->ApplyForce({force.x, force.y}, {position.x, position.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* b = BodyOf(*this, world_);
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Torque is not offered to DeferContactForce, so it reaches the body at once even inside a
    // contact callback.
    if (mode == ForceMode2D::Impulse) b->ApplyAngularImpulse(torque, true);
    else b->ApplyTorque(torque, true);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D c) {
    // Read before the field is overwritten, since the world is told only when the rotation bit
    // flips. Going from None to FreezePositionX changes just the field.
    const bool rotationWas = freezeRotation();
    constraints_ = c & RigidbodyConstraints2D::FreezeAll;
    if (world_ && rotationWas != freezeRotation()) world_->BodyFixedRotationChanged(*this);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    // Touches only the rotation bit: FreezePosition (3) becomes 7 when on and returns to 3 when
    // off.
    SetConstraints(freeze ? constraints_ | RigidbodyConstraints2D::FreezeRotation
                          : constraints_ & ~RigidbodyConstraints2D::FreezeRotation);
}

void Rigidbody2D::SetSimulated(bool on) {
    if (on == simulated_) return;
    simulated_ = on;
    if (on) {
        // An inactive or disabled component only records the switch; OnEnable enters the world
        // later.
        if (isActiveAndEnabled()) PhysicsWorld::Get().BodyEnter(*this);
    } else if (world_) {
        world_->BodyLeave(*this);
    }
}

// With auto mass on but no body to ask, this returns the last mass set by hand.
float Rigidbody2D::mass() const {
    if (useAutoMass_)
        if (b2Body* b = BodyOf(*this, world_)) return b->GetMass();
    return mass_;
}

void Rigidbody2D::SetMass(float kilograms) {
    // Zero, negative and NaN all fail the comparison and become 1e-4, so the stored mass is always
    // positive.
    mass_ = kilograms > 0.0f ? kilograms : 1e-4f;
    if (world_) world_->BodyMassChanged(*this);
}

void Rigidbody2D::SetUseAutoMass(bool on) {
    useAutoMass_ = on;
    if (world_) world_->BodyMassChanged(*this);
}

void Rigidbody2D::SetDrag(float d) {
    drag_ = d;
    if (b2Body* b = BodyOf(*this, world_)) b->SetLinearDamping(d);
}

void Rigidbody2D::SetAngularDrag(float d) {
    angularDrag_ = d;
    if (b2Body* b = BodyOf(*this, world_)) b->SetAngularDamping(d);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    collisionMode_ = mode;
    if (b2Body* b = BodyOf(*this, world_)) b->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

Vec2 Rigidbody2D::position() const {
    if (b2Body* b = BodyOf(*this, world_)) return {b->GetPosition().x, b->GetPosition().y};
    return transform().position();
}

float Rigidbody2D::rotation() const {
    if (b2Body* b = BodyOf(*this, world_)) return b->GetAngle() * Mathf::Rad2Deg;
    return transform().rotation();
}

void Rigidbody2D::SetPosition(Vec2 p) {
    // The flags select position only, so the 0.0f angle is a filler. Without a record the
    // transform moves directly and keeps its z.
    if (world_) world_->Teleport(*this, p, 0.0f, true, false);
    else transform().SetPosition(Vec3(p.x, p.y, transform().position().z));
}

void Rigidbody2D::SetRotation(float degrees) {
    if (world_) world_->Teleport(*this, {}, degrees, false, true);
    else transform().SetRotation(degrees);
}

void Rigidbody2D::MovePosition(Vec2 p) {
    // With no record the request is dropped, unlike SetPosition, which then moves the transform.
    if (world_) world_->SetMoveTarget(*this, p);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (world_) world_->SetMoveRotation(*this, degrees);
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    if (b2Body* b = BodyOf(*this, world_)) return {b->GetWorldCenter().x, b->GetWorldCenter().y};
    // Without a body there is no computed centre, so the object's origin stands in.
    return transform().position();
}

bool Rigidbody2D::isAwake() const {
    b2Body* b = BodyOf(*this, world_);
    return b && b->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (b2Body* b = BodyOf(*this, world_)) b->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    // Box2D also zeroes velocity and pending forces when put to sleep, so velocity() then reads
    // zero while velocity_ keeps the last value set.
    if (b2Body* b = BodyOf(*this, world_)) b->SetAwake(false);
}

bool Rigidbody2D::isSimulating() const { return BodyOf(*this, world_) != nullptr; }

}  // namespace ln
