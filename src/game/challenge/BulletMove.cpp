/*
 * Moves the bullet each frame and probes for something on attackLayer. A hit leads to Explode,
 * which hands the bullet back to the pool and then resolves damage, numbers, burst and shake from
 * the spot where it was. Explode is also published as a message, so it can run without a probe
 * hit.
 */
#include "game/challenge/BulletMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/challenge/DamagePopup.h"
#include "game/challenge/ObjectPooler.h"
#include "game/challenge/Stat.h"
#include "game/core/CameraShake.h"

namespace game {

namespace {
constexpr float kNumberLift = 2.0f;
}

LN_DEFINE_TYPE(BulletMove)
void BulletMove::Describe(ln::TypeBuilder<BulletMove>& t) {
    t.Field("speed", &BulletMove::speed)
        .Field("attackLayer", &BulletMove::attackLayer)
        .Field("damage", &BulletMove::damage)
        .Field("explosionVFX", &BulletMove::explosionVFX)
        .Field("explositionRange", &BulletMove::explositionRange)
        .Message("Explode", &BulletMove::Explode);
}

void BulletMove::Update() {
    ln::Transform& t = transform();
    const ln::Vec2 right = t.right();
    // Scaled by the frame time: at speed 2 a frame of 0.02 s moves the bullet 0.04 units.
    t.SetPosition(t.position() + ln::Vec3{right.x, right.y, 0.0f} * (speed * ln::Time::deltaTime()));
    const ln::Vec3 p = t.position();
    // The probe looks along the world's right axis whatever way the bullet flies: a bullet
    // fired to the left bursts once it is inside its target.
    if (ln::Physics2D::Raycast({p.x, p.y}, {1.0f, 0.0f}, kProbe, attackLayer)) Explode();
}

void BulletMove::Explode() {
    MyPooler::ObjectPooler* pool = MyPooler::ObjectPooler::Instance();
    // Copied before the bullet goes back, since the overlap and the burst effect below both need
    // the spot.
    const ln::Vec3 p = transform().position();
    // The code below still uses this component's damage and hits_, so the pool must keep the
    // object alive rather than destroy it.
    pool->ReturnToPool("GuardBullet", &gameObject());
    ln::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, explositionRange, hits_, attackLayer);
    for (ln::Collider2D* c : hits_) {
        // attackLayer decides what stops the bullet, the tag decides what is hurt. Something on
        // the layer without the tag sets off the burst and takes no damage.
        if (!c->CompareTag("Enemy")) continue;
        Stat* enemy = c->gameObject().GetComponentInParent<Stat>();
        if (!enemy) continue;
        enemy->TakeDamage(damage, false);
        const ln::Vec3 at = c->gameObject().transform().position();
        if (ln::GameObject* number = pool->GetFromPool("DamageTxt", {at.x, at.y + kNumberLift, at.z}, 0.0f))
            if (auto* popup = number->GetComponent<DamagePopup>()) popup->Setup(damage, true, DamgePopupType::Damage);
    }
    pool->GetFromPool("GuardBulletVFX", p, 0.0f);
    if (CameraShake* shake = CameraShake::instance.get()) shake->ShakeCamera(kShakeTime, kShakeMagnitude, 0.0f);
}

}  // namespace game
