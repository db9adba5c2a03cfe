// The challenge warrior's movement body: run with smoothing, facing by flipping the art, a
// ground check, gravity on and off, and the tweened moves his attacks and skills are made of
// (steps forward, rises and slams to a height, the dash). It lives on the warrior's root beside
// its Rigidbody2D; Player drives it.
//
// Gravity on is a gravity scale of 0.25 (the warrior floats a little in the air between combo
// hits); gravity off is 0 with the velocity zeroed, so a tween alone moves him. Every tween it
// makes targets the body, so StopAllMove ends them all, and stops short of walls (StopAtWall).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"

namespace ln {
class Animator;
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
}  // namespace ln

namespace game {

class CharacterController2D : public ln::Behaviour {
    LN_TYPE(CharacterController2D, ln::Behaviour)

public:
    static constexpr float k_GroundedRadius = 0.2f;  // the ground check circle, units
    static constexpr float kGravityOn = 0.25f;       // gravity scale while gravity is on
    static constexpr float kRunFactor = 10.0f;       // a move of 1 is 10 units/s
    static constexpr float kDashTime = 0.5f;         // seconds
    static constexpr float kFallSpeed = -20.0f;      // units/s of a forced drop
    static constexpr float kLandShakeTime = 0.35f, kLandShakeMagnitude = 0.1f;
    static constexpr float kChestHeight = 0.7f;  // the wall probe's height above his feet
    static constexpr float kWallMargin = 0.4f;   // how far short of a wall a move stops

    float m_JumpForce = 400.0f;         // newtons of Jump (the warrior jumps by tween instead)
    float m_MovementSmoothing = 0.05f;  // seconds to reach the running speed
    bool m_AirControl = false;          // steers in the air too
    ln::LayerMask m_WhatIsGround;       // what he stands on
    ln::Ref<ln::Transform> m_GroundCheck;  // at his feet
    float dashDistance = 5.0f;          // units of a dash
    ln::Ref<ln::Transform> Skin;        // the art, mirrored for facing
    bool m_Grounded = false;
    ln::Ref<ln::Rigidbody2D> m_Rigidbody2D;
    bool m_FacingRight = true;
    ln::Vec2 m_Velocity;  // smoothing state of Move

    void Awake() override;
    // The ground check.
    void FixedUpdate() override;

    // Runs at move x 10 units/s (smoothed), when grounded or with air control; faces the way of
    // move and sets the animator's "Run".
    void Move(float move, ln::Animator* anim);
    // Gravity off and a 0.5 s dash of dashDistance x multi the way he faces; dashVFX on the ground.
    void Dash(float multi, ln::Animator* anim, ln::ParticleSystem* dashVFX);
    // A jump by force (m_JumpForce) from the ground.
    void Jump(bool jump, ln::Animator* anim, ln::ParticleSystem* jumpVFX);
    // After delay, a step of range (negative: backwards) the way he faces now, over time seconds;
    // fallToGround drops him at once first.
    void MoveForward(float range, float time, float delay, bool fallToGround);
    // Stops him, then after delay tweens him to the height targetY over time (ease out-quart);
    // shakeCamera shakes the camera as he lands there.
    void MovePosY(float targetY, float time, float delay, bool shakeCamera);
    void TurnOffGravity();
    void TurnOnGravity();
    // Ends the body's tweens and stops it.
    void StopAllMove();
    // Turns to the way of move (0 keeps the facing).
    void PlayerFacing(float move);
    void Flip();
    bool IsOnGround() const { return m_Grounded; }
    // Takes the body out of the simulation.
    void Die();

    // +1 facing right, -1 facing left.
    float FacingSign() const { return m_FacingRight ? 1.0f : -1.0f; }
    // Where a tweened move along x toward x ends: short of the first wall on m_WhatIsGround in the
    // way. A tween places him wherever it goes, so without this a dash or a lunge near the arena's
    // edge would carry him through its wall and out of the world.
    float StopAtWall(float x) const;

private:
    ln::Rigidbody2D* Body() const;
    std::vector<ln::Collider2D*> groundHits_;
};

}  // namespace game
