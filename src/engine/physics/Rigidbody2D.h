// A physics body for its object and the colliders under it (on the object itself and on child
// objects, up to the next Rigidbody2D down the hierarchy). Units: world units (metres), seconds,
// degrees; mass in kilograms.
//
// The body and its Transform stay in step both ways. Before each physics step a body whose
// transform's world pose changed since the last step (set by a script, by re-parenting, or by a
// parent that moved) is placed there; its velocity is kept. After the step the transform's world
// position (x, y; z is kept) and rotation are written from the body. So a dynamic body under a
// moving parent is carried along with it, on top of its own motion.
//
// The body is in the world while its object is active, the component enabled and `simulated` on.
// Leaving the world ends its contacts: the other colliders get their exit callbacks. Values set
// while out of the world (velocity included) are kept and apply when it comes back.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ln {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

enum class ForceMode2D {
    Force = 0,    // newtons, applied over the next step (velocity changes by force / mass * step)
    Impulse = 1,  // newton-seconds, applied at once (velocity changes by impulse / mass)
};

enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator~(RigidbodyConstraints2D a) {
    return static_cast<RigidbodyConstraints2D>(~static_cast<int>(a) & 7);
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// Discrete: overlap tests once per step. Continuous: also sweeps against other moving bodies, so
// fast small bodies (shurikens) do not pass through thin dynamic ones. Against static and
// kinematic colliders the sweep is always on.
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };

class Rigidbody2D final : public Component {
    LN_TYPE(Rigidbody2D, Component)

public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    // Dynamic bodies move under gravity, forces and contacts; kinematic bodies move only by their
    // velocity (and MovePosition) and push dynamic ones; static bodies do not move. Switching at
    // run time keeps the body's contacts (no exit and enter for a pair that still touches).
    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }

    // Multiplies the world gravity for this body (0: it floats).
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    // Linear velocity in units per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    void SetVelocityX(float vx);
    void SetVelocityY(float vy);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // A force acts in the next physics step. One added by a collision enter or stay callback of
    // a contact this body is in answers that contact: it acts only if the two colliders still
    // touch as the next step begins (a body that walked off the ledge or was moved away in
    // between does not get the press meant for the ledge). Impulses act at once.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // A force at a world point: off the centre of mass it also turns the body (unless rotation is
    // frozen).
    void AddForceAtPosition(Vec2 force, Vec2 position, ForceMode2D mode = ForceMode2D::Force);
    // Torque in newton-metres (Force) or angular impulse (Impulse).
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // Frozen position axes stay where they are each step (velocity along them is zeroed; scripts
    // and teleports still move them); a frozen rotation never turns.
    RigidbodyConstraints2D constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D c);
    bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool freeze);

    // Off: the body and its colliders leave the world (contacts end with exit callbacks).
    bool simulated() const { return simulated_; }
    void SetSimulated(bool on);

    // With useAutoMass the mass comes from the colliders' densities times their areas; without it
    // (the default) the body has exactly `mass`, distributed as the colliders' shapes are.
    float mass() const;
    void SetMass(float kilograms);
    bool useAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool on);

    // Linear and angular damping (1/s): velocity shrinks by 1 / (1 + step * drag) each step.
    float drag() const { return drag_; }
    void SetDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);

    CollisionDetectionMode2D collisionDetectionMode() const { return collisionMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

    // The body's world position and rotation (degrees); its transform's while out of the world.
    Vec2 position() const;
    float rotation() const;
    // Teleports body and transform at once (velocity kept).
    void SetPosition(Vec2 p);
    void SetRotation(float degrees);
    // Moves the body to p during the next step with the velocity that gets it there in that one
    // step, so a kinematic body moved this way pushes dynamic bodies in its path. The velocity it
    // had before is restored after that step.
    void MovePosition(Vec2 p);
    void MoveRotation(float degrees);

    // The centre of mass in world space.
    Vec2 worldCenterOfMass() const;

    // Bodies at rest fall asleep (cost nothing) and wake on contact, force or velocity change.
    bool isAwake() const;
    void WakeUp();
    void Sleep();
    // True while the body takes part in the simulation.
    bool isSimulating() const;

    // Lifecycle hooks: enter and leave the world; on destroy the colliders below re-attach to the
    // next body up (or become static).
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1.0f;
    float mass_ = 1.0f;
    bool useAutoMass_ = false;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    bool simulated_ = true;
    CollisionDetectionMode2D collisionMode_ = CollisionDetectionMode2D::Discrete;
    Vec2 velocity_{};              // kept while out of the world
    float angularVelocity_ = 0.0f;  // degrees per second, kept while out of the world

    PhysicsWorld* world_ = nullptr;  // set while the world keeps a record for this body
    int slot_ = -1;
    bool removed_ = false;  // destroyed: colliders below look past it
};

}  // namespace ln
