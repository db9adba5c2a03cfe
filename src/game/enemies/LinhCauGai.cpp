/*
 * Drives a summoned minion that chases the ninja without a patrol and returns to its starting
 * place while he is dying. Each physics tick goes through early returns in order: activation, its
 * own death, a dying ninja, then a disguised ninja or an attack under way. Only past these does it
 * move, turn and try the attack ray. Its death is passed on to the summoner.
 */
#include "game/enemies/LinhCauGai.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/AnimatorParams.h"
#include "game/core/MainEventsLog.h"
#include "game/enemies/LinhSummoner.h"
#include "game/enemies/SoldierFields.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(LinhCauGai)

void LinhCauGai::Describe(ln::TypeBuilder<LinhCauGai>& t) {
    DescribeSoldierRecord(t);
    t.Field("attackingTime", &LinhCauGai::attackingTime)
        .Field("crit", &LinhCauGai::crit)
        .Field("active", &LinhCauGai::active)
        .Field("runPoint", &LinhCauGai::runPoint)
        .Field("corpseCollider", &LinhCauGai::corpseCollider)
        .Field("summoner", &LinhCauGai::summoner)
        .Field("dropItem", &LinhCauGai::dropItem)
        .Field("timedelayRun", &LinhCauGai::timedelayRun);
    t.Message("Hit", &LinhCauGai::Hit)
        .Message("Hit2", &LinhCauGai::Hit2)
        .Message("DashOver", &LinhCauGai::DashOver)
        .Message("Exp", &LinhCauGai::Exp)
        .Message("Attack", &LinhCauGai::Attack)
        .Message("SetSpeed", &LinhCauGai::SetSpeed)
        .Routine("AttackCoolDown", &LinhCauGai::AttackCoolDown);
}

void LinhCauGai::Start() {
    FindLevelObjects(true);
    target = player;
    runPoint = position();
    RecordSpriteScale();
}

void LinhCauGai::AfterWake() {
    // Gravity and forces do not move a static body, so while awake it travels by the position
    // steps in FixedUpdate.
    if (ln::Rigidbody2D* body = body_.get()) body->SetBodyType(ln::RigidbodyType2D::Static);
}

void LinhCauGai::FixedUpdate() {
    if (!ActivationWindow()) return;
    ZeroVelocity();
    if (EnemyDead) return;
    const NinjaMovementScript* ninja = PlayerScript.get();
    if (ninja && ninja->isDieing) {
        // Home, after one pause that is never given again.
        if (timedelayRun > 0.0f) {
            timedelayRun -= ln::Time::fixedDeltaTime();
            return;
        }
        MoveToward(runPoint, speedFollow);
        FaceToward(runPoint.x);
        return;
    }
    if ((ninja && ninja->isTransing) || attacking) return;
    const ln::Vec3 p = player->position();
    MoveToward(p, speedFollow);
    FaceToward(p.x);
    // With an attackDistance of 2 the ray gets 1.5, so the swing starts when the ninja is half a
    // unit inside that distance.
    if (IsPlayer(Ray(attackDistance - 0.5f))) StartAttack();
}

void LinhCauGai::Attack() { SwordStrike(); }

void LinhCauGai::SetSpeed(float sp) {
    // The chase and the way home both move at speedFollow, so changing speed alone would not alter
    // either.
    speed = sp;
    speedFollow = sp;
}

void LinhCauGai::Hit(ln::Vec2) {
    if (!HitSurvived(*this, true)) return;
    if (MainEventsLog* run = mainEvent.get()) run->EnemiesGoBack1();
}

void LinhCauGai::iDied() {
    if (dropItem) ReportKill();
    SetAnimTrigger(anim::Die);
    if (ln::Rigidbody2D* body = body_.get()) {
        body->SetGravityScale(kCorpseGravity);
        // Dynamic again, because the static body set in AfterWake would ignore the gravity and
        // hang where it died.
        body->SetBodyType(ln::RigidbodyType2D::Dynamic);
    }
    DisableOwnColliders();
    // Switched on after DisableOwnColliders so that the call cannot turn it off again.
    if (ln::Collider2D* corpse = corpseCollider.get()) corpse->SetEnabled(true);
    LeaveSummoner();
    RemoveCorpseLater();
}

// minionCount - 1, kept within 0 .. maxMinionCount.
void LinhCauGai::LeaveSummoner() {
    // An empty summoner reference, or an owner without a LinhSummoner, is skipped and the death
    // goes on.
    if (ln::GameObject* owner = summoner.get())
        if (auto* s = owner->GetComponent<LinhSummoner>()) s->MinionDie();
}

}  // namespace game
