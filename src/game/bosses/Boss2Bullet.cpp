/*
 * Drives one projectile in either of two modes, chosen by isFireBall. Start sets the heading and
 * mirroring from the spawn side, and Update moves the root each frame. A hit ends the flight by
 * zeroing speed, which both modes multiply into their step. The shiver touches only the sprite's
 * local position.
 */
#include "game/bosses/Boss2Bullet.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(Boss2Bullet)

void Boss2Bullet::Describe(ln::TypeBuilder<Boss2Bullet>& t) {
    t.Field("speed", &Boss2Bullet::speed)
        .Field("isFireBall", &Boss2Bullet::isFireBall)
        .Field("sprite", &Boss2Bullet::sprite)
        .Field("hitVFX", &Boss2Bullet::hitVFX)
        .Field("rockDelay", &Boss2Bullet::rockDelay)
        .Field("PlayerScript", &Boss2Bullet::PlayerScript)
        .Field("dir", &Boss2Bullet::dir)
        .Field("target", &Boss2Bullet::target);
    t.Routine("Shiver", &Boss2Bullet::Shiver);
}

void Boss2Bullet::Start() {
    if (ln::GameObject* tagged = ln::GameObject::FindWithTag("Player"))
        PlayerScript = tagged->GetComponentInParent<NinjaMovementScript>();
    const bool right = transform().position().x < 0.0f;
    dir = {right ? 1.0f : -1.0f, 0.0f};
    // The art flies left; mirrored, it flies right.
    if (ln::Transform* s = sprite.get()) {
        // Taking the absolute value first makes the sign in the template irrelevant: an x scale of
        // 2 or -2 both become -2 on a rightward shot.
        const ln::Vec3 scale = s->localScale();
        s->SetLocalScale({right ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
    }
    if (!isFireBall) StartRoutine(Shiver());
    ln::Destroy(&gameObject(), kLifetime);
}

void Boss2Bullet::Update() {
    const float dt = ln::Time::deltaTime();
    age_ += dt;
    const ln::Vec3 p = transform().position();
    if (isFireBall) {
        if (ln::Vec3::Distance(p, target) > kArrival) transform().SetPosition(ln::Vec3::MoveTowards(p, target, speed * dt));
        return;
    }
    // age_ counts game time while the shiver counts real time. At normal speed the shiver spans
    // about 0.3 to 0.5 s, ending as the default rockDelay runs out.
    if (age_ < rockDelay) return;
    transform().SetPosition({p.x + dir.x * speed * dt, p.y + dir.y * speed * dt, p.z});
}

void Boss2Bullet::OnTriggerEnter2D(ln::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    NinjaMovementScript* ninja = PlayerScript.get();
    // Without a ninja reference the hit still counts: the bullet stops and bursts, and only the
    // electrocution is skipped.
    if (ninja && ninja->dashing) return;
    speed = 0.0f;
    if (ln::GameObject* burst = hitVFX.get()) burst->SetActive(true);
    if (ln::Transform* s = sprite.get()) s->gameObject().SetActive(false);
    ln::Destroy(&gameObject(), kBurstLifetime);
    if (!isFireBall && ninja) ninja->NinjaBiSetGiat();
}

ln::Routine Boss2Bullet::Shiver() {
    co_await ln::WaitForSecondsRealtime(kShiverDelay);
    ln::Transform* s = sprite.get();
    if (!s) co_return;
    // Each shiver step overwrites x and y, so the resting place is saved here and put back
    // afterwards.
    const ln::Vec3 rest = s->localPosition();
    const float until = ln::Time::unscaledTime() + kShiverTime;
    while (ln::Time::unscaledTime() < until) {
        s->SetLocalPosition({ln::Random::Range(-kShiver, kShiver), ln::Random::Range(-kShiver, kShiver), rest.z});
        co_await ln::NextFrame{};
    }
    s->SetLocalPosition(rest);
}

}  // namespace game
