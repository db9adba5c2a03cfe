/*
 * Supplies the parts from which soldier classes build their ticks, strikes and deaths.
 * FindLevelObjects has to run first: it fills body_, player, PlayerScript and mainEvent, which the
 * other methods read. In a tick, ActivationWindow decides whether to go on, MoveToward moves and
 * FaceToward turns. Turning also sets dir, dir aims Ray, and the hit that Ray returns goes to
 * Strike or ContactStrike.
 */
#include "game/enemies/Soldier.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/AnimatorParams.h"
#include "game/core/MainEventsLog.h"
#include "game/effects/EffectController.h"
#include "game/enemies/EnemyLinks.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

namespace {
constexpr int kCritRollTop = 98;  // the critical roll draws 0..98
}

LN_DEFINE_TYPE(Soldier)

// The shared record is registered by each class for the fields it has.
void Soldier::Describe(ln::TypeBuilder<Soldier>&) {}

Soldier::~Soldier() = default;

ln::Routine Soldier::AttackCoolDown() {
    co_await ln::WaitForSeconds(attackingTime);
    attacking = false;
}

void Soldier::Hit2(ln::Vec2) { Killed(*this, false); }

void Soldier::DashOver() { Killed(*this, true); }

void Soldier::Exp() { Killed(*this, true); }

// ---- set-up ----

void Soldier::FindLevelObjects(bool copyCrit) {
    body_ = GetComponent<ln::Rigidbody2D>();
    if (ln::GameObject* ninja = enemy::FindNinjaObject()) {
        PlayerScript = ninja->GetComponent<NinjaMovementScript>();
        player = &ninja->transform();
    }
    mainEvent = enemy::FindLevelRun();
    // Without copyCrit or a level run, crit keeps the value it already had.
    if (copyCrit && mainEvent) crit = mainEvent->crit;
}

void Soldier::RecordSpriteScale() {
    // Has to be recorded before the first turn: FaceLeft writes a negated x, and recording that
    // would reverse both directions.
    if (ln::GameObject* sprite = MySpriteOBJ.get()) MySpriteOriginalScale = sprite->transform().localScale();
    FaceRight();
}

// ---- the activation window ----

bool Soldier::OutsideWindow() const {
    const float x = transform().position().x;
    // Relies on player being set; ActivationWindow tests it before calling.
    const float px = player->position().x;
    // Only x counts, and a soldier exactly kActivationRange away is still inside.
    return x < px - kActivationRange || x > px + kActivationRange;
}

bool Soldier::ActivationWindow() {
    // Without a ninja the soldier is left as it is, neither put to sleep nor woken.
    if (!player) return false;
    ln::Rigidbody2D* body = body_.get();
    ln::Animator* a = anim.get();
    if (OutsideWindow()) {
        // The switching is done once, on the tick that crosses the edge; later ticks outside just
        // return false.
        if (active) {
            // Runs while the body and animator are still on; its counterpart AfterWake runs once
            // they are on again.
            BeforeSleep();
            active = false;
            // A kinematic body ignores gravity, so a sleeping soldier does not fall.
            if (body) body->SetBodyType(ln::RigidbodyType2D::Kinematic);
            if (a) {
                a->SetEnabled(false);
                a->gameObject().SetActive(false);
            }
        }
        return false;
    }
    if (!active) {
        active = true;
        if (a) {
            a->gameObject().SetActive(true);
            a->SetEnabled(true);
        }
        if (body) body->SetBodyType(ln::RigidbodyType2D::Dynamic);
        AfterWake();
    }
    return true;
}

// ---- movement and facing ----

void Soldier::ZeroVelocity() {
    if (ln::Rigidbody2D* body = body_.get()) body->SetVelocity({0, 0});
}

void Soldier::MoveToward(ln::Vec3 p, float speedValue) {
    // Scaled by the physics step, so it belongs in FixedUpdate: at speed 3 and a step of 0.02 s
    // the soldier moves 0.06 units.
    transform().SetPosition(ln::Vec3::MoveTowards(transform().position(), p, speedValue * ln::Time::fixedDeltaTime()));
}

bool Soldier::FacingRight() const {
    const ln::GameObject* sprite = MySpriteOBJ.get();
    return sprite && sprite->transform().localScale().x > 0.0f;
}

void Soldier::FaceLeft() {
    if (ln::GameObject* sprite = MySpriteOBJ.get()) {
        const ln::Vec3 s = sprite->transform().localScale();
        // x comes from the recorded scale, not the current one, so turning left twice does not
        // flip the sprite back. y keeps its current value.
        sprite->transform().SetLocalScale({-MySpriteOriginalScale.x, s.y, 1.0f});
    }
    dir = {-1, 0};
}

void Soldier::FaceRight() {
    if (ln::GameObject* sprite = MySpriteOBJ.get()) {
        const ln::Vec3 s = sprite->transform().localScale();
        sprite->transform().SetLocalScale({MySpriteOriginalScale.x, s.y, 1.0f});
    }
    dir = {1, 0};
}

void Soldier::FaceToward(float x) {
    const float own = transform().position().x;
    // At equal x neither test passes, so a soldier level with its goal keeps its facing. After a
    // turn to the left the second test fails, because own is greater than x.
    if (FacingRight() && own > x) FaceLeft();
    if (!FacingRight() && own < x) FaceRight();
}

ln::Vec3 Soldier::position() const { return transform().position(); }

// ---- rays and strikes ----

ln::RaycastHit2D Soldier::Ray(float length) const {
    const ln::Transform* from = startPoint.get();
    // A soldier without a startPoint casts from its own position.
    const ln::Vec3 o = from ? from->position() : transform().position();
    return ln::Physics2D::Raycast({o.x, o.y}, dir, length, layer);
}

bool Soldier::IsPlayer(const ln::RaycastHit2D& hit) { return enemy::IsPlayer(hit); }

void Soldier::Strike(const ln::RaycastHit2D& hit, void (NinjaMovementScript::*wound)()) {
    if (!IsPlayer(hit)) return;
    NinjaMovementScript* ninja = PlayerScript.get();
    // While BVed is set the strike ends in ToeLua at the hit point and no wound method is called.
    if (ninja && ninja->BVed) {
        if (EffectController* fx = Effect()) fx->ToeLua(hit.point);
        return;
    }
    if (EffectController* fx = Effect()) fx->ToeMau(hit.point);
    // A null wound selects NinjaBiXien, the ordinary strike; a caller passes another method to
    // wound differently.
    if (ninja) (ninja->*(wound ? wound : &NinjaMovementScript::NinjaBiXien))();
}

void Soldier::ContactStrike(const ln::RaycastHit2D& hit) {
    if (!IsPlayer(hit)) return;
    NinjaMovementScript* ninja = PlayerScript.get();
    // Unlike Strike, this shows nothing while BVed is set. ChargeThrough calls it on every
    // charging tick, so an effect here would repeat for as long as the ray met him.
    if (ninja && ninja->BVed) return;
    if (EffectController* fx = Effect()) fx->ToeMau(hit.point);
    if (ninja) ninja->NinjaBiXien();
}

void Soldier::StartAttack() {
    // Stays up for attackingTime, during which MarkerTick returns early unless the ninja is
    // disguised.
    attacking = true;
    SetAnimTrigger(anim::Attack);
    StartRoutine(AttackCoolDown());
}

// ---- hits and death ----

void Soldier::SwordStrike() {
    if (MainEventsLog* run = mainEvent.get()) run->EnemyChemK();
    Strike(Ray(attackDistance));
}

// The draw has 99 equally likely results, so crit 9 wins on 0 to 9, which is 10 in 99. A crit of 0
// still wins on a 0, a negative one never wins, and 98 or more always does.
bool Soldier::CriticalRoll() const { return ln::Random::RangeInclusive(0, kCritRollTop) <= crit; }

void Soldier::Blood() {
    const ln::Vec3 p = position();
    if (EffectController* fx = Effect()) fx->ToeMau({p.x, p.y});
}

void Soldier::CritCue() {
    if (MainEventsLog* run = mainEvent.get()) run->CritHUD(position());
}

void Soldier::ReportKill() {
    if (NinjaMovementScript* ninja = PlayerScript.get()) ninja->NinjaKilledEnemy(position());
}

void Soldier::ReportKillNoRw() {
    if (NinjaMovementScript* ninja = PlayerScript.get()) ninja->NinjaKilledEnemyNoRw(position());
}

void Soldier::DisableOwnColliders() {
    std::vector<ln::Collider2D*> colliders;
    gameObject().GetComponents(colliders);
    for (ln::Collider2D* c : colliders) c->SetEnabled(false);
}

void Soldier::SetGravityScale(float g) {
    if (ln::Rigidbody2D* body = body_.get()) body->SetGravityScale(g);
}

void Soldier::RemoveCorpseLater() { ln::Destroy(&gameObject(), kCorpseLifetime); }

void Soldier::DieInPlace() {
    ReportKill();
    SetAnimTrigger(anim::Die);
    // The next call removes the colliders that hold the corpse up; with gravity still on it would
    // drop through the ground while the death animation plays.
    SetGravityScale(0.0f);
    DisableOwnColliders();
    RemoveCorpseLater();
}

// ---- the services ----

EffectController* Soldier::Effect() const { return enemy::FindEffects(); }

void Soldier::SetAnimBool(ln::NameId name, bool value) {
    if (ln::Animator* a = anim.get()) a->SetBool(name, value);
}

void Soldier::SetAnimTrigger(ln::NameId name) {
    if (ln::Animator* a = anim.get()) a->SetTrigger(name);
}

}  // namespace game
