/*
 * Moves a character in two ways: running and jumping go through the rigidbody, while dashes and
 * scripted moves tween the transform. FixedUpdate refreshes m_Grounded, which Move, Jump and Dash
 * then read. The tweens carry the body as their target, which lets StopAllMove find and end them.
 * Horizontal tweens first pass their goal through StopAtWall.
 */
#include "game/challenge/CharacterController2D.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/challenge/EffectAnimCombo.h"
#include "game/core/CameraShake.h"

namespace game {

namespace {

// The critically damped spring toward target of smoothTime seconds, over dt (no speed cap), as
// the familiar SmoothDamp of game engines: it never overshoots the target.
ln::Vec2 SmoothDamp(ln::Vec2 current, ln::Vec2 target, ln::Vec2& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the smoothing time is zero.
    if (smoothTime < 1e-4f) smoothTime = 1e-4f;
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const ln::Vec2 change = current - target;
    const ln::Vec2 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * e;
    // Continuing those numbers from rest at 0 toward 10: change is -10, temp is -4, and the result
    // is 10 - 14 x 0.670, about 0.6. The first step is small because the spring has to gather
    // speed.
    ln::Vec2 out = target + (change + temp) * e;
    // Past the target: land on it.
    if (ln::Vec2::Dot(target - current, out - target) > 0.0f) {
        out = target;
        // out already equals target here, so the carried velocity becomes zero and the next step
        // starts from rest.
        velocity = (out - target) / dt;
    }
    return out;
}

}  // namespace

LN_DEFINE_TYPE(CharacterController2D)
void CharacterController2D::Describe(ln::TypeBuilder<CharacterController2D>& t) {
    t.Field("m_JumpForce", &CharacterController2D::m_JumpForce)
        .Field("m_MovementSmoothing", &CharacterController2D::m_MovementSmoothing)
        .Field("m_AirControl", &CharacterController2D::m_AirControl)
        .Field("m_WhatIsGround", &CharacterController2D::m_WhatIsGround)
        .Field("m_GroundCheck", &CharacterController2D::m_GroundCheck)
        .Field("dashDistance", &CharacterController2D::dashDistance)
        .Field("Skin", &CharacterController2D::Skin)
        .Field("m_Grounded", &CharacterController2D::m_Grounded)
        .Field("m_Rigidbody2D", &CharacterController2D::m_Rigidbody2D)
        .Field("m_FacingRight", &CharacterController2D::m_FacingRight)
        .Field("m_Velocity", &CharacterController2D::m_Velocity)
        .Message("TurnOffGravity", &CharacterController2D::TurnOffGravity)
        .Message("TurnOnGravity", &CharacterController2D::TurnOnGravity)
        .Message("StopAllMove", &CharacterController2D::StopAllMove)
        .Message("Flip", &CharacterController2D::Flip);
}

// A body assigned beforehand is kept, and the lookup only fills an empty reference.
void CharacterController2D::Awake() {
    if (!m_Rigidbody2D) m_Rigidbody2D = GetComponent<ln::Rigidbody2D>();
}

ln::Rigidbody2D* CharacterController2D::Body() const { return m_Rigidbody2D.get(); }

void CharacterController2D::FixedUpdate() {
    // Cleared first, so that without a ground check or a hit the character counts as airborne.
    m_Grounded = false;
    const ln::Transform* check = m_GroundCheck.get();
    if (!check) return;
    const ln::Vec3 p = check->position();
    ln::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, k_GroundedRadius, groundHits_, m_WhatIsGround);
    for (const ln::Collider2D* c : groundHits_)
        if (&c->gameObject() != &gameObject()) {
            // One collider on another object is enough. The character's own are skipped, or it
            // could stand on itself.
            m_Grounded = true;
            break;
        }
}

void CharacterController2D::Move(float move, ln::Animator* anim) {
    // Without air control an airborne call does nothing at all: the facing and the "Run" flag stay
    // as they were too.
    if (!m_Grounded && !m_AirControl) return;
    if (ln::Rigidbody2D* body = Body()) {
        const ln::Vec2 v = body->velocity();
        // The vertical target is the current vertical speed, so the spring steers only the run and
        // leaves falls and jumps alone. m_Velocity is the spring's memory between calls and must
        // not be used for anything else.
        body->SetVelocity(SmoothDamp(v, {move * kRunFactor, v.y}, m_Velocity, m_MovementSmoothing, ln::Time::deltaTime()));
    }
    PlayerFacing(move);
    if (anim) anim->SetBool("Run", move != 0.0f);
}

// Gives the x a horizontal move may really reach. The ray is longer than the move by kWallMargin,
// so a wall just past the goal counts too. Going from 2 to 5 with a wall at 4 yields 4 minus the
// margin, and going left the margin is added instead.
float CharacterController2D::StopAtWall(float x) const {
    const ln::Vec3 p = transform().position();
    const float along = x - p.x;
    // A move of no length has no direction to cast in.
    if (along == 0.0f) return x;
    const float dir = along > 0.0f ? 1.0f : -1.0f;
    const ln::RaycastHit2D hit =
        ln::Physics2D::Raycast({p.x, p.y + kChestHeight}, {dir, 0.0f}, std::fabs(along) + kWallMargin, m_WhatIsGround);
    if (!hit) return x;
    return hit.point.x - dir * kWallMargin;
}

// Gravity and speed are cleared first so that the tween alone carries the dash. Dash does not
// restore gravity; that takes a call to TurnOnGravity.
void CharacterController2D::Dash(float multi, ln::Animator* /*anim*/, ln::ParticleSystem* dashVFX) {
    TurnOffGravity();
    if (ln::Rigidbody2D* body = Body()) {
        const float x = StopAtWall(transform().position().x + dashDistance * multi * FacingSign());
        // SetTarget ties the tween to the body, the key StopAllMove kills by.
        ln::Tweens::MoveX(transform(), x, kDashTime).SetEase(ln::Ease::OutQuart).SetTarget(body);
    }
    if (m_Grounded) EffectAnimCombo::PlayWithSound(dashVFX);
}

void CharacterController2D::Jump(bool jump, ln::Animator* anim, ln::ParticleSystem* jumpVFX) {
    if (!m_Grounded || !jump) return;
    // Cleared at once rather than at the next physics tick, so a second call before then cannot
    // add the force again.
    m_Grounded = false;
    if (ln::Rigidbody2D* body = Body()) body->AddForce({0.0f, m_JumpForce});
    if (anim) anim->SetTrigger("Jump");
    EffectAnimCombo::PlayWithSound(jumpVFX);
}

void CharacterController2D::MoveForward(float range, float time, float delay, bool fallToGround) {
    ln::Rigidbody2D* body = Body();
    if (!body) return;
    if (fallToGround) body->SetVelocity({0.0f, kFallSpeed});
    // The goal is worked out when the method is called, not when the delay ends, so movement
    // during the delay does not shift it.
    const float x = StopAtWall(transform().position().x + range * FacingSign());
    ln::Tweens::MoveX(transform(), x, time).SetDelay(delay).SetTarget(body);
}

// targetY is a world height, not an offset, and no wall or floor test is made on the way.
void CharacterController2D::MovePosY(float targetY, float time, float delay, bool shakeCamera) {
    ln::Rigidbody2D* body = Body();
    if (!body) return;
    body->SetVelocity({0.0f, 0.0f});
    ln::Tween t = ln::Tweens::MoveY(transform(), targetY, time).SetDelay(delay).SetEase(ln::Ease::OutQuart).SetTarget(body);
    if (shakeCamera)
        t.OnComplete([] {
            // The callback captures nothing and looks the camera up when it runs, so it does not
            // depend on this controller still existing.
            if (CameraShake* shake = CameraShake::instance.get()) shake->ShakeCamera(kLandShakeTime, kLandShakeMagnitude, 0.0f);
        });
}

void CharacterController2D::TurnOffGravity() {
    if (ln::Rigidbody2D* body = Body()) {
        body->SetGravityScale(0.0f);
        // Without gravity nothing would slow a rise or fall already under way, so the speed is
        // cleared as well.
        body->SetVelocity({0.0f, 0.0f});
    }
}

void CharacterController2D::TurnOnGravity() {
    // Sets the fixed kGravityOn, not the scale the body had before TurnOffGravity.
    if (ln::Rigidbody2D* body = Body()) body->SetGravityScale(kGravityOn);
}

void CharacterController2D::StopAllMove() {
    ln::Rigidbody2D* body = Body();
    if (!body) return;
    // Killed before the speed is cleared, since a live tween would go on moving the transform.
    // Gravity is left as it is.
    ln::Tweens::Kill(body);
    body->SetVelocity({0.0f, 0.0f});
}

void CharacterController2D::PlayerFacing(float move) {
    // A move of exactly 0 keeps the current facing.
    if ((move > 0.0f && !m_FacingRight) || (move < 0.0f && m_FacingRight)) Flip();
}

// Only the Skin child is mirrored, so this object's own scale is untouched. The flag changes even
// when no Skin is set.
void CharacterController2D::Flip() {
    m_FacingRight = !m_FacingRight;
    if (ln::Transform* skin = Skin.get()) {
        const ln::Vec3 s = skin->localScale();
        skin->SetLocalScale({-s.x, s.y, s.z});
    }
}

void CharacterController2D::Die() {
    // Takes the body out of the physics simulation. No method here puts it back.
    if (ln::Rigidbody2D* body = Body()) body->SetSimulated(false);
}

}  // namespace game
