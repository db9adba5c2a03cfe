/*
 * Drives an enemy through a state machine: intro, walking to the player, attacking, then walking
 * again or backing off first. Hit reactions borrow the attack state, and runtime is the countdown
 * they share with real attacks; when it has run out, TimmerResetStateMove picks the next state.
 * Walking sets the transform in FixedUpdate, while launches and knock-downs from the air are
 * tweens targeted at the rigid body, so KillBodyTweens ends them together. A reused enemy passes
 * through OnRequestedFromPool, which puts it back into the intro.
 */
#include "game/challenge/Enemy.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/challenge/ObjectPooler.h"

namespace game {

namespace {
constexpr float kWalkFactorMin = 0.9f, kWalkFactorMax = 1.1f;
constexpr float kFallReaction = 1.8f;   // seconds of a knock-down on the ground
constexpr float kAirReaction = 1.7f;    // seconds of a hit in the air
constexpr float kAirDropDelay = 0.3f, kAirDropTime = 0.2f;
constexpr float kLaunchReaction = 2.5f;
constexpr float kLaunchTime = 0.5f;
constexpr int kBackOffChance = 4;       // of 10: backs off after an attack or reaction
constexpr ln::Color kHitColor{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

LN_DEFINE_TYPE(Enemy)
void Enemy::Describe(ln::TypeBuilder<Enemy>& t) {
    t.Field("anim", &Enemy::anim)
        .Field("animWalkSpeed", &Enemy::animWalkSpeed)
        .Field("player", &Enemy::player)
        .Field("rb", &Enemy::rb)
        .Field("cantFall", &Enemy::cantFall)
        .Field("speed", &Enemy::speed)
        .Field("currentSpeed", &Enemy::currentSpeed)
        .Field("faceRight", &Enemy::faceRight)
        .Field("target", &Enemy::target)
        .Field("checkGround", &Enemy::checkGround)
        .Field("groundLayer", &Enemy::groundLayer)
        .Field("distanceMoveBack", &Enemy::distanceMoveBack)
        .Field("attackTime", &Enemy::attackTime)
        .Field("runtime", &Enemy::runtime)
        .Field("onGround", &Enemy::onGround)
        .Field("attackDistance", &Enemy::attackDistance)
        .Field("jumpEffect", &Enemy::jumpEffect)
        .Field("skeletonAnim", &Enemy::skeletonAnim)
        .Field("timeIntro", &Enemy::timeIntro)
        .Field("enemyState", &Enemy::enemyState)
        .Field("poolTag", &Enemy::poolTag)
        .Message("IntroFinish", &Enemy::IntroFinish)
        .Message("EnemyAttack", &Enemy::EnemyAttack)
        .Message("PushUpEnemy", &Enemy::PushUpEnemy)
        .Message("Die", &Enemy::Die)
        .Message("OnRequestedFromPool", &Enemy::OnRequestedFromPool)
        .Message("DiscardToPool", &Enemy::DiscardToPool);
}

void Enemy::Awake() {
    Stat::Awake();
    if (!rb) rb = GetComponent<ln::Rigidbody2D>();
    if (!anim) anim = gameObject().GetComponentInChildren<ln::Animator>(true);
    if (!skeletonAnim && anim) skeletonAnim = anim->GetComponent<ln::SpriteRenderer>();
}

void Enemy::Start() {
    Stat::Start();
    if (!player)
        if (ln::GameObject* warrior = ln::GameObject::FindWithTag("Player")) player = &warrior->transform();
    // One factor serves both the pace and the animation, so the steps keep matching the ground:
    // 1.1 with a speed of 2 walks at 2.2 and animates at 1.1.
    const float factor = ln::Random::Range(kWalkFactorMin, kWalkFactorMax);
    animWalkSpeed = factor;
    currentSpeed = factor * speed;
    if (ln::Animator* a = anim.get()) a->SetFloat("WalkSpeed", factor);
}

void Enemy::OnRequestedFromPool() {
    ResetStat();
    KillBodyTweens();
    tint_ = 0.0f;
    if (ln::SpriteRenderer* art = skeletonAnim.get()) art->color = ln::Color::white();
    // A launch may have left the gravity at 0, and a death leaves its drop velocity on the body.
    if (ln::Rigidbody2D* body = rb.get()) {
        body->SetSimulated(true);
        body->SetGravityScale(1.0f);
        body->SetVelocity({0.0f, 0.0f});
    }
    onGround = true;
    enemyState = EnemyState::intro;
    runtime = 0.0f;
    // Its walk pace again: the animator went back to its defaults when the enemy was put away.
    if (started())
        if (ln::Animator* a = anim.get()) a->SetFloat("WalkSpeed", animWalkSpeed);
    if (ln::ParticleSystem* fx = jumpEffect.get()) fx->Play();
    // A call still pending from an earlier request would cut this intro short.
    CancelInvoke("IntroFinish");
    Invoke("IntroFinish", timeIntro);
}

void Enemy::DiscardToPool() {
    MyPooler::ObjectPooler* pool = MyPooler::ObjectPooler::Instance();
    // One that did not come from a pool is removed, as a corpse is.
    if (!pool->poolDictionary.contains(poolTag)) {
        ln::Destroy(&gameObject());
        return;
    }
    pool->ReturnToPool(poolTag, &gameObject());
}

// Nothing may act on an enemy that has been put away: a late IntroFinish would set it walking and
// a leftover tween would move it.
void Enemy::OnDisable() {
    CancelInvoke("IntroFinish");
    KillBodyTweens();
}

void Enemy::IntroFinish() {
    // A corpse does not get up when its intro time comes.
    if (isDied) return;
    enemyState = EnemyState::moveToPlayer;
}

void Enemy::Update() {
    Stat::Update();
    // Each blow reloads tint_, so quick hits keep the art red; white is written once, in the frame
    // the time runs out.
    if (tint_ > 0.0f) {
        tint_ -= ln::Time::deltaTime();
        if (tint_ <= 0.0f)
            if (ln::SpriteRenderer* art = skeletonAnim.get()) art->color = ln::Color::white();
    }
    if (enemyState == EnemyState::moveToPlayer) {
        FaceToPlayer();
        if (const ln::Transform* p = player.get()) {
            const ln::Vec3 a = transform().position(), b = p->position();
            // Height counts too: a player 3 across and 4 up is 5 away. EnemyAttack leaves this
            // state, so the attack is triggered once and not again every frame.
            if (ln::Vec2::Distance({a.x, a.y}, {b.x, b.y}) < attackDistance) EnemyAttack();
        }
    }
    TimmerResetStateMove();
}

void Enemy::FixedUpdate() {
    if (enemyState == EnemyState::moveRandom) {
        FaceToPlayer();
        ln::Animator* a = anim.get();
        // Negative while it backs away still facing the player; the sign is turned back on
        // arrival.
        if (a) a->SetFloat("WalkSpeed", -animWalkSpeed);
        const ln::Vec3 now = ln::Vec3::MoveTowards(transform().position(), target, currentSpeed * ln::Time::deltaTime());
        transform().SetPosition(now);
        if (ln::Vec3::Distance(now, target) < kBackOffReach) {
            if (a) a->SetFloat("WalkSpeed", animWalkSpeed);
            enemyState = EnemyState::moveToPlayer;
        }
    } else if (enemyState == EnemyState::moveToPlayer) {
        EnemyMove();
    }
    CheckIsOnGround();
}

void Enemy::EnemyMove() {
    const ln::Transform* p = player.get();
    if (!p) return;
    const ln::Vec3 own = transform().position();
    // Aims at the player's x but its own height, so it does not climb after a jump: from (0, 0)
    // with the player at (3, 2) it heads for (3, 0).
    transform().SetPosition(ln::Vec3::MoveTowards(own, {p->position().x, own.y, 0.0f}, currentSpeed * ln::Time::fixedDeltaTime()));
}

void Enemy::CheckIsOnGround() {
    const ln::Transform* at = checkGround.get();
    // Without a checkGround the probe is made at the enemy's own position.
    const ln::Vec3 p = at ? at->position() : transform().position();
    onGround = ln::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, kGroundRadius, groundHits_, groundLayer) > 0;
}

void Enemy::EnemyAttack() {
    enemyState = EnemyState::attack;
    runtime = attackTime;
    if (ln::Animator* a = anim.get()) a->SetTrigger("Attack");
}

void Enemy::TimmerResetStateMove() {
    // The frame that takes runtime below 0 still returns here, so the state changes one frame
    // later: 0.01 left and a frame of 0.02 gives -0.01, and the next call goes on.
    if (runtime >= 0.0f) {
        runtime -= ln::Time::deltaTime();
        return;
    }
    if (enemyState != EnemyState::attack) return;
    // Undoes the zero gravity of PushUpEnemy once the reaction is over.
    SetGravity(1.0f);
    // The draw is 0 to 9 with both ends included, so 0, 1, 2 and 3 back off: 4 in 10.
    if (ln::Random::RangeInclusive(0, 9) < kBackOffChance) {
        enemyState = EnemyState::moveRandom;
        MoveBack();
    } else {
        enemyState = EnemyState::moveToPlayer;
    }
}

void Enemy::MoveBack() {
    const ln::Vec3 p = transform().position();
    // A positive art scale faces left, so away from the player is to the right: at x 2 with a
    // distance of 3 the target is 5, before the clamp, which may shorten the step.
    const float x = ArtScaleX() > 0.0f ? p.x + distanceMoveBack : p.x - distanceMoveBack;
    target = {ln::Mathf::Clamp(x, kBackOffMinX, kBackOffMaxX), p.y, 0.0f};
}

float Enemy::ArtScaleX() const {
    const ln::Animator* a = anim.get();
    return a ? a->transform().localScale().x : 1.0f;
}

void Enemy::FaceToPlayer() {
    const ln::Transform* p = player.get();
    ln::Animator* a = anim.get();
    if (!p || !a) return;
    const float px = p->position().x, own = transform().position().x;
    // The art faces left unmirrored, hence -1 for right. faceRight must agree with the scale,
    // since the scale is written only on a change; an equal x keeps the facing.
    if (px > own && !faceRight) {
        a->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
        faceRight = true;
    } else if (px < own && faceRight) {
        a->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        faceRight = false;
    }
}

void Enemy::TakeDamage(int damage, bool enemyFall) {
    Stat::TakeDamage(damage, enemyFall);
    if (ln::SpriteRenderer* art = skeletonAnim.get()) art->color = kHitColor;
    tint_ = kHitTint;
    // Checked after the base class has taken the damage, so a blow that kills starts no hit
    // reaction on top of the death.
    if (isDied) return;
    ln::Animator* a = anim.get();
    // An enemy with cantFall takes this branch in the air as well, so it is never knocked down.
    if (onGround || cantFall) {
        // Already in an attack or a hit reaction: the blow lands, the enemy does not flinch.
        if (!a || !a->GetCurrentStateInfo().IsName("Move")) return;
        if (enemyFall && !cantFall) {
            enemyState = EnemyState::attack;
            KillBodyTweens();
            runtime = kFallReaction;
            // The same IsHitFly trigger serves the air reactions; this flag tells the animator
            // which case it is.
            a->SetBool("OnGround", true);
            a->SetTrigger("IsHitFly");
        } else {
            // Leaves enemyState and runtime alone, so a light hit plays its animation without
            // starting a reaction countdown.
            a->SetTrigger("IsHit");
        }
        return;
    }
    // In the air any blow knocks it down, whatever enemyFall says. Killing the tweens ends a
    // launch in progress, then the drop begins after 0.3 s and takes 0.2 s, which leaves 1.2 s of
    // the 1.7 s reaction.
    enemyState = EnemyState::attack;
    KillBodyTweens();
    runtime = kAirReaction;
    if (ln::Rigidbody2D* body = rb.get())
        ln::Tweens::MoveY(transform(), kKnockDownY, kAirDropTime).SetDelay(kAirDropDelay).SetEase(ln::Ease::InCubic).SetTarget(body);
    if (a) {
        a->SetBool("OnGround", false);
        a->SetTrigger("IsHitFly");
    }
}

void Enemy::PushUpEnemy() {
    if (isDied) return;
    enemyState = EnemyState::attack;
    KillBodyTweens();
    // With gravity and velocity both at zero, the tweens alone set the height. Up and down take
    // 0.5 s each, so 1.5 s of the 2.5 s reaction remain after landing, and gravity returns when
    // the countdown ends.
    SetGravity(0.0f);
    ln::Rigidbody2D* body = rb.get();
    if (body) body->SetVelocity({0.0f, 0.0f});
    runtime = kLaunchReaction;
    if (ln::Animator* a = anim.get()) {
        a->SetTrigger("IsHitFly");
        a->SetBool("OnGround", false);
    }
    if (!body) return;
    ln::Tweens::CreateSequence()
        .Append(ln::Tweens::MoveY(transform(), kLaunchY, kLaunchTime).SetEase(ln::Ease::OutQuint))
        .Append(ln::Tweens::MoveY(transform(), kLaunchLandY, kLaunchTime))
        .SetTarget(body);
}

void Enemy::Die() {
    // Blows on a corpse land (and show) but it dies once.
    if (isDied) return;
    Stat::Die();
    // The countdown acts on the attack state alone, and neither update walks an enemy in this one.
    enemyState = EnemyState::die;
    runtime = 100.0f;
    KillBodyTweens();
    if (ln::Animator* a = anim.get()) {
        // Chosen before the trigger, so the animator already has the variant when the death
        // starts.
        a->SetInteger("DieType", ln::Random::RangeInclusive(1, 3));
        a->SetTrigger("Die");
    }
    // Gravity may still be 0 from a launch that was just cut off, so the body is given a velocity
    // that does not depend on it.
    if (ln::Rigidbody2D* body = rb.get()) body->SetVelocity({0.0f, kDeathDrop});
    StartRoutine(BackToPool());
}

ln::Routine Enemy::BackToPool() {
    // Waits in game time, unlike the hit-stop, so slow motion keeps the corpse longer.
    co_await ln::WaitForSeconds(kCorpseTime);
    DiscardToPool();
}

// Tweens are found by their target, the body, although they move the transform. A new movement
// tween needs the same SetTarget or it will outlive hits, death and the return to the pool.
void Enemy::KillBodyTweens() {
    if (ln::Rigidbody2D* body = rb.get()) ln::Tweens::Kill(body);
}

void Enemy::SetGravity(float scale) {
    if (ln::Rigidbody2D* body = rb.get()) body->SetGravityScale(scale);
}

}  // namespace game
