/*
 * Turns animation events into damage. Each strike method picks a point, a shape, a knock-down flag
 * and a percentage, the overlap fills the shared hits_, and DoDamage walks that list to roll, show
 * and deal each hit. hits_ holds only the latest overlap, so a strike has to use it before another
 * overlap runs.
 */
#include "game/challenge/AnimAttack.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/challenge/DamagePopup.h"
#include "game/challenge/DoFreeze.h"
#include "game/challenge/ObjectPooler.h"
#include "game/challenge/Stat.h"
#include "game/core/CameraShake.h"

namespace game {

namespace {
// Camera shake of a landed plain strike, duration / magnitude: the warrior's lighter than an
// enemy's on him.
constexpr float kPlayerShakeTime = 0.07f, kPlayerShakeMagnitude = 0.1f;
constexpr float kEnemyShakeTime = 0.1f, kEnemyShakeMagnitude = 0.2f;
// The factor is applied before the 0.8 to 1.2 spread, so a crit is spread as well.
constexpr float kCritFactor = 2.0f;
constexpr float kRollLow = 0.8f, kRollHigh = 1.2f;
// Measured on the dealt number, after the strike's percentage. With damage 10 the limit is 15: a
// doubled roll of 16 to 24 at full strength shows as a crit, and so does a plain roll of 8 to 12
// in a strike dealt at 2.0.
constexpr float kCritShown = 1.5f;    // a number above this x damage shows as a crit
constexpr float kBloodLift = 1.0f;    // the blood bursts this far above the hit point
constexpr float kNumberLift = 2.0f;   // and the number starts this far above it
}  // namespace

LN_DEFINE_TYPE(AnimAttack)
void AnimAttack::Describe(ln::TypeBuilder<AnimAttack>& t) {
    t.Field("damage", &AnimAttack::damage)
        .Field("attackPoint1", &AnimAttack::attackPoint1)
        .Field("attackPoint2", &AnimAttack::attackPoint2)
        .Field("attackPoint3", &AnimAttack::attackPoint3)
        .Field("attackPointSkill2", &AnimAttack::attackPointSkill2)
        .Field("dashAttackPoint", &AnimAttack::dashAttackPoint)
        .Field("radiusAttack", &AnimAttack::radiusAttack)
        .Field("radiusSkillAttack", &AnimAttack::radiusSkillAttack)
        .Field("boxFinalAirAttack", &AnimAttack::boxFinalAirAttack)
        .Field("boxAttackSkill2FinalDash", &AnimAttack::boxAttackSkill2FinalDash)
        .Field("attackLayer", &AnimAttack::attackLayer)
        .Field("critRate", &AnimAttack::critRate)
        .Field("isPlayer", &AnimAttack::isPlayer)
        .Field("doFreeze", &AnimAttack::doFreeze)
        .Message("SetColliderDamage", &AnimAttack::SetColliderDamage)
        .Message("SetColliderFinalAir", &AnimAttack::SetColliderFinalAir)
        .Message("SetColliderDamageFall", &AnimAttack::SetColliderDamageFall)
        .Message("SetColliderDashDamage", &AnimAttack::SetColliderDashDamage)
        .Message("PushUpEnemy", &AnimAttack::PushUpEnemy)
        .Message("SetColliderSkill1AtPos1", &AnimAttack::SetColliderSkill1AtPos1)
        .Message("SetColliderSkill1AtPos2", &AnimAttack::SetColliderSkill1AtPos2)
        .Message("SetColliderSkill1AtPos3", &AnimAttack::SetColliderSkill1AtPos3)
        .Message("SetColliderSkill2", &AnimAttack::SetColliderSkill2)
        .Message("SetColliderFinalDashSkill2", &AnimAttack::SetColliderFinalDashSkill2)
        .Message("SetDamage", &AnimAttack::SetDamage);
}

// Overwrites whatever value the described field held, so the object's tag alone decides.
void AnimAttack::Awake() { isPlayer = gameObject().CompareTag("Player"); }

// A missing attack point counts as no hits. The list is cleared as well as returning 0, because
// PushUpEnemy walks hits_ itself and would otherwise launch the targets of an earlier strike.
int AnimAttack::OverlapCircle(const ln::Transform* at, float radius) {
    if (!at) {
        hits_.clear();
        return 0;
    }
    const ln::Vec3 p = at->position();
    return ln::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, radius, hits_, attackLayer);
}

// The same contract as OverlapCircle, with an angle of 0: the box stays upright whatever the
// attack point's rotation.
int AnimAttack::OverlapBox(const ln::Transform* at, ln::Vec2 size) {
    if (!at) {
        hits_.clear();
        return 0;
    }
    const ln::Vec3 p = at->position();
    return ln::Physics2D::OverlapBoxNonAlloc({p.x, p.y}, size, 0.0f, hits_, attackLayer);
}

void AnimAttack::Shake() const {
    if (CameraShake* shake = CameraShake::instance.get()) {
        if (isPlayer) shake->ShakeCamera(kPlayerShakeTime, kPlayerShakeMagnitude, 0.0f);
        else shake->ShakeCamera(kEnemyShakeTime, kEnemyShakeMagnitude, 0.0f);
    }
}

// The overlap is kept in n because both the shake and the damage need it. The shake counts
// colliders, so one without a Stat still causes it.
void AnimAttack::SetColliderDamage() {
    const int n = OverlapCircle(attackPoint1.get(), radiusAttack);
    if (n > 0) Shake();
    DoDamage(n, false, 1.0f);
}

void AnimAttack::SetColliderFinalAir() { DoDamage(OverlapBox(attackPoint1.get(), boxFinalAirAttack), true, 0.5f); }

void AnimAttack::SetColliderDamageFall() { DoDamage(OverlapCircle(attackPoint1.get(), radiusAttack), true, 0.2f); }

void AnimAttack::SetColliderDashDamage() { DoDamage(OverlapCircle(attackPoint1.get(), radiusAttack), true, 1.0f); }

// Damage goes first, then a second pass over the same hits_ launches the targets. Nothing in
// between may start another overlap on this component, or the launch would reach the wrong list. A
// Stat with two colliders in the circle is hit and launched twice.
void AnimAttack::PushUpEnemy() {
    DoDamage(OverlapCircle(attackPoint1.get(), radiusAttack), false, 1.0f);
    for (ln::Collider2D* c : hits_)
        if (Stat* s = c->gameObject().GetComponentInParent<Stat>()) s->PushUpEnemy();
}

// Skill 1 lands at three points through three events. Each event does its own overlap, so a target
// within reach of two points is hit by both.
void AnimAttack::SetColliderSkill1AtPos1() { DoDamage(OverlapCircle(attackPoint1.get(), radiusAttack), true, 2.0f); }

void AnimAttack::SetColliderSkill1AtPos2() { DoDamage(OverlapCircle(attackPoint2.get(), radiusAttack), true, 2.0f); }

void AnimAttack::SetColliderSkill1AtPos3() { DoDamage(OverlapCircle(attackPoint3.get(), radiusAttack), true, 2.0f); }

void AnimAttack::SetColliderSkill2() {
    DoDamage(OverlapCircle(attackPointSkill2.get(), radiusSkillAttack), false, 1.0f);
}

void AnimAttack::SetColliderFinalDashSkill2() {
    DoDamage(OverlapBox(dashAttackPoint.get(), boxAttackSkill2FinalDash), true, 1.0f);
}

// With damage 10 a plain roll falls between 8 and 12 and a doubled one between 16 and 24. The cast
// drops the fraction, so 11.9 becomes 11.
int AnimAttack::CaculateDamageCrit(int baseDamage) const {
    float d = static_cast<float>(baseDamage);
    if (ln::Random::value() < critRate) d *= kCritFactor;
    return static_cast<int>(ln::Random::Range(kRollLow * d, kRollHigh * d));
}

// The loop is bounded by both count and the size of hits_, so a count larger than the list cannot
// read past its end. Each collider gets a roll of its own, so one swing can crit on one target and
// not on the next.
void AnimAttack::DoDamage(int count, bool enemyFall, float percent) {
    for (int i = 0; i < count && i < static_cast<int>(hits_.size()); ++i) {
        ln::Collider2D* c = hits_[static_cast<std::size_t>(i)];
        // Searched upward from the collider, so the Stat may sit on a parent of the object that
        // was hit.
        Stat* target = c->gameObject().GetComponentInParent<Stat>();
        if (!target) continue;
        // The percentage is applied to the whole-number roll and cut again: a roll of 11 at 0.5 is
        // 5.5 and deals 5. A small roll can come to 0, as 4 at 0.2 does.
        const int dealt = static_cast<int>(static_cast<float>(CaculateDamageCrit(damage)) * percent);
        // The effects are placed before TakeDamage, so the target's reaction to the hit cannot
        // shift them.
        SpawnHitEffects(c->gameObject().transform().position(), dealt);
        target->TakeDamage(dealt, enemyFall);
    }
}

void AnimAttack::SpawnHitEffects(ln::Vec3 h, int dealt) const {
    MyPooler::ObjectPooler* pool = MyPooler::ObjectPooler::Instance();
    // Taken from the attacker's position, not its facing. Equal x counts as left.
    const bool onLeft = h.x <= transform().position().x;
    // A burst turned half round (yaw 180) sprays the other way: the effect mirrored in x.
    const float facing = onLeft ? 1.0f : -1.0f;
    // The sign is set from the absolute scale rather than flipped, because a pooled object may
    // still be mirrored from its last use. A null from the pool is skipped.
    auto place = [facing](ln::GameObject* o) {
        if (!o) return;
        const ln::Vec3 s = o->transform().localScale();
        o->transform().SetLocalScale({std::fabs(s.x) * facing, s.y, s.z});
    };
    const ln::Vec3 blood{h.x, h.y + kBloodLift, h.z};
    place(pool->GetFromPool("BloodFx", blood, 0.0f));
    if (isPlayer) place(pool->GetFromPool("SwordHit", blood, 0.0f));
    if (ln::GameObject* number = pool->GetFromPool("DamageTxt", {h.x, h.y + kNumberLift, h.z}, 0.0f))
        if (auto* popup = number->GetComponent<DamagePopup>())
            popup->Setup(dealt, onLeft,
                         static_cast<float>(dealt) > kCritShown * static_cast<float>(damage) ? DamgePopupType::Crit
                                                                                               : DamgePopupType::Damage);
}

}  // namespace game
