/*
 * Splits homing into a periodic check that keeps EnemyAwake up to date and small steps that a
 * subclass calls from its own tick. FindLevelObjects has to run first, since it fills the
 * references and schedules the check by its message name. Without a ninja the check returns early,
 * NinjaPosition gives the enemy's own place and Chasing stays false.
 */
#include "game/enemies/HomingEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/MainEventsLog.h"
#include "game/enemies/EnemyLinks.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(HomingEnemy)

// Each class registers the fields it has.
void HomingEnemy::Describe(ln::TypeBuilder<HomingEnemy>&) {}

HomingEnemy::~HomingEnemy() = default;

void HomingEnemy::FindLevelObjects() {
    body_ = GetComponent<ln::Rigidbody2D>();
    PlayerScript = enemy::FindNinja();
    mainEvent = enemy::FindLevelRun();
    InvokeRepeating("CheckPlayerDistance", kCheckEvery, kCheckEvery);
}

void HomingEnemy::CheckPlayerDistance() {
    if (!PlayerScript) return;
    const float d = ln::Vec3::Distance(position(), NinjaPosition());
    // A radius of 10 wakes the enemy at exactly 10 and lets it sleep at 10.1. Testing EnemyAwake
    // too makes OnWake and OnSleep run on a change, not at every check.
    if (d <= AwakeDistance && !EnemyAwake) {
        EnemyAwake = true;
        OnWake();
    }
    if (d > AwakeDistance && EnemyAwake) {
        EnemyAwake = false;
        OnSleep();
    }
}

ln::Vec3 HomingEnemy::NinjaPosition() const {
    const NinjaMovementScript* ninja = PlayerScript.get();
    return ninja ? ninja->transform().position() : position();
}

bool HomingEnemy::NinjaDisguised() const {
    const NinjaMovementScript* ninja = PlayerScript.get();
    return ninja && ninja->isTransing;
}

bool HomingEnemy::NinjaDying() const {
    const NinjaMovementScript* ninja = PlayerScript.get();
    return ninja && ninja->isDieing;
}

bool HomingEnemy::Chasing() const { return EnemyAwake && !EnemyDead && PlayerScript && !NinjaDisguised(); }

void HomingEnemy::MoveToward(ln::Vec3 p) {
    // At speed 3 and a step of 0.02 s this covers at most 0.06 units, and it stops on p instead of
    // passing it.
    transform().SetPosition(ln::Vec3::MoveTowards(position(), p, speed * ln::Time::fixedDeltaTime()));
}

void HomingEnemy::ZeroVelocity() {
    if (ln::Rigidbody2D* body = body_.get()) body->SetVelocity({0, 0});
}

void HomingEnemy::StingOnTouch(const ln::Collider2D& other) {
    if (EnemyDead || !other.CompareTag("Player")) return;
    if (NinjaMovementScript* ninja = enemy::NinjaOf(other)) ninja->NinjaBiMuoiDot();
}

void HomingEnemy::ReportKill() {
    if (NinjaMovementScript* ninja = PlayerScript.get()) ninja->NinjaKilledEnemy(position());
}

ln::Vec3 HomingEnemy::position() const { return transform().position(); }

}  // namespace game
