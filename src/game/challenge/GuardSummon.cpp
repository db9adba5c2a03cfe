/*
 * A small state machine drives the guard: OnEnable starts the intro, a delayed IntroFinish moves
 * it to follow, and Update then switches between follow and shoot as a target is found or lost.
 * ShootEnemy keeps the rate and starts the animation, whose event calls Fire to take the bullets
 * from the object pool. The two share target and offsetAngle, so each shot resets the fan before
 * Fire advances it.
 */
#include "game/challenge/GuardSummon.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/challenge/ObjectPooler.h"
#include "game/challenge/Stat.h"

namespace game {

LN_DEFINE_TYPE(GuardSummon)
void GuardSummon::Describe(ln::TypeBuilder<GuardSummon>& t) {
    t.Field("radiusAttack", &GuardSummon::radiusAttack)
        .Field("attackLayer", &GuardSummon::attackLayer)
        .Field("fireRate", &GuardSummon::fireRate)
        .Field("firePoint", &GuardSummon::firePoint)
        .Field("timeFire", &GuardSummon::timeFire)
        .Field("target", &GuardSummon::target)
        .Field("isFacingLeft", &GuardSummon::isFacingLeft)
        .Field("anim", &GuardSummon::anim)
        .Field("player", &GuardSummon::player)
        .Field("state", &GuardSummon::state)
        .Field("offsetAngle", &GuardSummon::offsetAngle)
        .Message("IntroFinish", &GuardSummon::IntroFinish)
        .Message("FindEnemy", &GuardSummon::FindEnemy)
        .Message("Rotate", &GuardSummon::Rotate)
        .Message("ShootEnemy", &GuardSummon::ShootEnemy)
        .Message("Fire", &GuardSummon::Fire);
}

void GuardSummon::OnEnable() {
    state = GuardState::intro;
    Invoke("IntroFinish", kIntroTime);
}

// Without this, an IntroFinish left over from a showing cut short could end the next intro early.
void GuardSummon::OnDisable() { CancelInvoke("IntroFinish"); }

void GuardSummon::Start() {
    // The first shot waits a full fireRate too, counted from when the guard starts shooting, since
    // the timer runs down in ShootEnemy alone.
    timeFire = fireRate;
    if (!anim) anim = gameObject().GetComponentInChildren<ln::Animator>(true);
    if (!player)
        if (ln::GameObject* warrior = ln::GameObject::FindWithTag("Player")) player = &warrior->transform();
}

void GuardSummon::IntroFinish() { state = GuardState::follow; }

void GuardSummon::Update() {
    if (state == GuardState::follow) {
        FindEnemy();
        // The shoot branch takes over on the next frame and has no movement, so the guard stays
        // where it is while it shoots.
        if (target) state = GuardState::shoot;
        if (ln::Transform* p = player.get()) {
            const ln::Vec3 at = p->position();
            // Moves at most kFollowSpeed times the frame time: a frame of 0.02 s allows 0.07
            // units, so the guard trails a fast warrior and catches up later.
            transform().SetPosition(ln::Vec3::MoveTowards(transform().position(), {at.x, at.y + kHover, 0.0f},
                                                          kFollowSpeed * ln::Time::deltaTime()));
            FlipCharacter(p);
        }
    } else if (state == GuardState::shoot) {
        ln::Transform* t = target.get();
        const Stat* s = t ? t->gameObject().GetComponent<Stat>() : nullptr;
        // A target that is gone, has no Stat or has died sends the guard back to follow, where
        // FindEnemy picks anew. Range is not checked again here, so an enemy that walks out of
        // radiusAttack stays the target.
        if (!s || s->IsEnemyDie()) state = GuardState::follow;
        if (!t) return;
        FlipCharacter(t);
        ShootEnemy();
    }
}

void GuardSummon::FindEnemy() {
    target.reset();
    const ln::Vec3 p = transform().position();
    ln::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, radiusAttack, hits_, attackLayer);
    for (ln::Collider2D* c : hits_)
        if (Stat* s = c->gameObject().GetComponentInParent<Stat>(); s && !s->IsEnemyDie()) {
            // The collider may sit on a child, so the Stat's own transform is kept; Update looks
            // for the Stat on exactly that object.
            target = &s->transform();
            return;
        }
}

void GuardSummon::FlipCharacter(ln::Transform* t) {
    if (!t) return;
    const float own = transform().position().x, other = t->position().x;
    // Flips only when the facing disagrees with the side t is on; at equal x the facing stays as
    // it is, so the guard does not flicker when directly above.
    if ((own > other && !isFacingLeft) || (own < other && isFacingLeft)) {
        isFacingLeft = !isFacingLeft;
        const ln::Vec3 s = transform().localScale();
        transform().SetLocalScale({-s.x, s.y, s.z});
    }
}

void GuardSummon::Rotate() { transform().SetRotation(0.0f); }

void GuardSummon::ShootEnemy() {
    if (timeFire > 0.0f) {
        timeFire -= ln::Time::deltaTime();
        return;
    }
    if (ln::Animator* a = anim.get()) {
        const ln::Transform* t = target.get();
        a->SetBool("GroundTarget", t && t->position().y <= kGroundTargetY);
        a->SetTrigger("Shoot");
    }
    timeFire = fireRate;
    // Each shot starts its fan afresh, whatever angle the last one ended on.
    offsetAngle = kSpreadStep;
    Rotate();
}

void GuardSummon::Fire() {
    const ln::Transform* t = target.get();
    // The event comes some time after ShootEnemy started the animation, and the target may be gone
    // by then.
    if (!t) return;
    const ln::Vec3 own = transform().position(), aim = t->position();
    if (aim.x < own.x) offsetAngle = -offsetAngle;
    // With the guard at (0, 0) and the target at (3, 4), the lift makes this atan2(3, 3), so 45
    // degrees.
    const float a = std::atan2(aim.y - own.y - kAimLift, aim.x - own.x) * ln::Mathf::Rad2Deg;
    const ln::Transform* from = firePoint.get();
    MyPooler::ObjectPooler::Instance()->GetFromPool("GuardBullet", from ? from->position() : own, a - offsetAngle);
    // With a target to the right and a = 0, the first bullet leaves at -10 degrees and the second
    // at -20, while the body tilts to -10 and then -15.
    offsetAngle += kSpreadStep;
    transform().SetRotation(-offsetAngle / 2.0f);
}

}  // namespace game
