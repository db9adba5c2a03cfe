/*
 * Drives a soldier whose shield state, held in up, decides when it may move. Lowering or raising
 * the shield zeroes both speeds and schedules DiTiep, which restores the values Start saved. An
 * attack or a survived hit lowers the shield, and a message from the shield raises it again after
 * a delay.
 */
#include "game/enemies/LinhGai.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/AnimatorParams.h"
#include "game/core/MainEventsLog.h"
#include "game/enemies/SoldierFields.h"

namespace game {

namespace {

// These spellings must match the names registered in Describe, since Invoke finds the delayed
// methods by name.
const ln::MessageName kDiTiep{"DiTiep"};
const ln::MessageName kNangSauTime{"NangSauTime"};
const ln::MessageName kStopAni{"StopAni"};

}  // namespace

LN_DEFINE_TYPE(LinhGai)

void LinhGai::Describe(ln::TypeBuilder<LinhGai>& t) {
    DescribeMarkers(t);
    DescribeSoldierRecord(t);
    t.Field("crit", &LinhGai::crit)
        .Field("speak", &LinhGai::speak)
        .Field("active", &LinhGai::active)
        .Field("speedtg", &LinhGai::speedtg)
        .Field("speedFollowtg", &LinhGai::speedFollowtg)
        .Field("bodyDestroy", &LinhGai::bodyDestroy)
        .Field("up", &LinhGai::up);
    t.Message("Hit", &LinhGai::Hit)
        .Message("Hit2", &LinhGai::Hit2)
        .Message("DashOver", &LinhGai::DashOver)
        .Message("Exp", &LinhGai::Exp)
        .Message("NangKhien", &LinhGai::NangKhien)
        .Message("NangSauTime", &LinhGai::NangSauTime)
        .Message("DiTiep", &LinhGai::DiTiep)
        .Message("StopAni", &LinhGai::StopAni);
}

void LinhGai::Start() {
    FindLevelObjects(true);
    target = boderInL;
    RecordSpriteScale();
    SetAnimBool(anim::Up, true);
    // Saved before any shield change can zero the speeds; DiTiep has no other source for the
    // walking values.
    speedtg = speed;
    speedFollowtg = speedFollow;
}

// The dead test comes before the window, so the corpse never sleeps (its frozen pose stays on
// screen); the velocity is zeroed first so that a corpse without colliders does not drift.
void LinhGai::FixedUpdate() {
    ZeroVelocity();
    if (EnemyDead) return;
    if (!ActivationWindow()) return;
    MarkerTick();
}

void LinhGai::DiXien() {
    // On the tick that lowers the shield, the charge below already runs, but with both speeds at
    // zero until DiTiep.
    if (up) HaKhien();
    if (speak) {
        if (MainEventsLog* run = mainEvent.get()) run->EnemyXienKK();
        speak = false;
    }
    ChargeThrough();
}

void LinhGai::HaKhien() {
    if (!up) return;
    speed = 0.0f;
    speedFollow = 0.0f;
    SetAnimBool(anim::Up, false);
    SetAnimTrigger(anim::Action);
    up = false;
    Invoke(kDiTiep, kLowerPause);
}

void LinhGai::NangKhien() { Invoke(kNangSauTime, kRaiseDelay); }

void LinhGai::NangSauTime() {
    // The shield may have gone up during the delay, for instance through BeforeSleep; then there
    // is no second pause.
    if (up) return;
    speed = 0.0f;
    speedFollow = 0.0f;
    SetAnimBool(anim::Up, true);
    SetAnimTrigger(anim::Action);
    up = true;
    Invoke(kDiTiep, kRaisePause);
}

void LinhGai::DiTiep() {
    speed = speedtg;
    speedFollow = speedFollowtg;
}

void LinhGai::StopAni() {
    if (ln::Animator* a = anim.get()) a->SetEnabled(false);
    if (ln::Rigidbody2D* body = body_.get()) body->SetConstraints(ln::RigidbodyConstraints2D::FreezeAll);
}

void LinhGai::Hit(ln::Vec2) {
    if (!HitSurvived(*this, true)) return;
    if (up) HaKhien();
    TurnToNinjaSide(canSeePlayer);
}

void LinhGai::iDied() {
    ReportKillNoRw();
    SetAnimBool(anim::Died, true);
    SetAnimTrigger(anim::Die);
    // With its colliders off nothing would hold the corpse up, so gravity goes too.
    SetGravityScale(0.0f);
    DisableOwnColliders();
    Invoke(kStopAni, kFreezeDelay);
    for (const auto& part : bodyDestroy)
        if (ln::Transform* t = part.get()) ln::Destroy(&t->gameObject(), kCorpseLifetime);
}

}  // namespace game
