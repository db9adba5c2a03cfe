/*
 * Flies a shard along the heading held in its rotation and ends the flight by switching its object
 * off. SetTarget sets start and heading, FixedUpdate advances the shard, and either a hit or the
 * timer booked in OnEnable deactivates it; OnDisable then returns it to startPos. The object is
 * not destroyed, so the same shard can be switched on again.
 */
#include "game/traps/hazards/IceEffMoveScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/CameraShake.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

namespace {

const ln::MessageName kDelayInActive{"DelayInActive"};

}  // namespace

LN_DEFINE_TYPE(IceEffMoveScript)

void IceEffMoveScript::Describe(ln::TypeBuilder<IceEffMoveScript>& t) {
    t.Field("speed", &IceEffMoveScript::speed)
        .Field("hitTemplate", &IceEffMoveScript::hitTemplate)
        .Field("startPos", &IceEffMoveScript::startPos)
        .Field("rb", &IceEffMoveScript::rb)
        .Field("posTarget", &IceEffMoveScript::posTarget);
    t.Message("DelayInActive", &IceEffMoveScript::DelayInActive);
}

namespace {

// The forward axis of a transform turned by `degrees`: its +x.
ln::Vec2 Forward(float degrees) {
    const float a = degrees * ln::Mathf::Deg2Rad;
    return {std::cos(a), std::sin(a)};
}

// The point of a collider's box nearest to p.
ln::Vec2 NearestPoint(const ln::Collider2D& c, ln::Vec2 p) {
    const ln::Bounds b = c.bounds();
    // Clamps each axis on its own: for a box from (0, 0) to (4, 2), the point (6, 1) gives (4, 1),
    // and a point inside comes back unchanged.
    return {std::clamp(p.x, b.min().x, b.max().x), std::clamp(p.y, b.min().y, b.max().y)};
}

// How long an effect copy lives: the duration of its particle effect, or of its first child's.
float EffectDuration(const ln::GameObject& fx) {
    if (const auto* ps = fx.GetComponent<ln::ParticleSystem>()) return ps->duration;
    const auto& children = fx.transform().children();
    if (!children.empty())
        if (const auto* ps = children.front()->gameObject().GetComponent<ln::ParticleSystem>()) return ps->duration;
    // With no particle system on the copy or its first child, the copy is removed with no added
    // delay.
    return 0.0f;
}

}  // namespace

void IceEffMoveScript::Awake() {
    // The placed position is the return point until SetTarget replaces it.
    startPos = transform().position();
    rb = GetComponent<ln::Rigidbody2D>();
}

void IceEffMoveScript::SetTarget(ln::Vec3 start, ln::Vec3 aim) {
    startPos = start;
    transform().SetPosition(start);
    // From (0, 10) to (3, 7) the differences are y -3 and x 3, so the angle is -45 degrees;
    // Forward turns that into about (0.71, -0.71), down and to the right.
    const float degrees = std::atan2(aim.y - start.y, aim.x - start.x) * ln::Mathf::Rad2Deg;
    transform().SetRotation(degrees);
}

void IceEffMoveScript::OnEnable() { Invoke(kDelayInActive, kLifetime); }

void IceEffMoveScript::DelayInActive() { gameObject().SetActive(false); }

void IceEffMoveScript::OnDisable() { transform().SetPosition(startPos); }

void IceEffMoveScript::FixedUpdate() {
    if (speed == 0.0f) return;
    const ln::Vec3 p = transform().position();
    // At speed 10 and a tick of 0.02 s the step is 0.2 units.
    const ln::Vec2 step = Forward(transform().rotation()) * (speed * ln::Time::fixedDeltaTime());
    posTarget = {p.x + step.x, p.y + step.y, p.z};
    if (ln::Rigidbody2D* body = rb.get()) body->MovePosition({posTarget.x, posTarget.y});
    else transform().SetPosition(posTarget);
}

void IceEffMoveScript::OnTriggerEnter2D(ln::Collider2D& other) {
    const bool ninja = IsNinja(other);
    if (!ninja && !other.CompareTag("Wall")) return;
    if (const ln::GameObject* fx = hitTemplate.get()) {
        const ln::Vec3 own = transform().position();
        // Worked out before the shard is switched off, since OnDisable moves it back to startPos.
        const ln::Vec2 at = NearestPoint(other, {own.x, own.y});
        ln::GameObject* copy = ln::Instantiate(*fx, {at.x, at.y, 0.0f}, 0.0f);
        copy->SetActive(true);
        ln::Destroy(copy, EffectDuration(*copy));
    }
    gameObject().SetActive(false);
    if (CameraShake* shake = CameraShake::instance.get()) shake->ShakeCamera(kShakeDuration, kShakeMagnitude, kShakeDelay);
    if (!ninja) return;
    if (NinjaMovementScript* n = NinjaOf(other)) n->NinjaBiXien();
}

}  // namespace game
