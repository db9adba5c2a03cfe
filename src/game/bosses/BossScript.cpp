/*
 * Runs the flying boss's side of the fight: the test of its reach, the two killing sweeps, the
 * claw and crash effects, and its death. Start lets the boss protocol set up first and then picks
 * attack style 0 and a left-facing direction; AttackStyle and dir later steer the ray in
 * CanAttack. The sweeps and effects read position and facing at the moment of the call, so they
 * depend on being fired at the right frame of a clip. Scene references may be empty, and they are
 * checked before use.
 */
#include "game/bosses/BossScript.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bosses/BossFields.h"

namespace game {

namespace {
// The claw's box: size, and its centre from the boss when the art faces left (positive scale) or right.
constexpr ln::Vec2 kClawBox{5.0f, 5.5f};
// With a box 5 wide, the left centre covers x from -4.7 to 0.3 around the boss and the right one
// from 0.2 to 5.2. The two are not mirror images, so tune each one separately.
constexpr ln::Vec2 kClawLeft{-2.2f, -0.7f};
constexpr ln::Vec2 kClawRight{2.7f, -0.7f};
// The crash's circle: radius, and how far below the boss.
constexpr float kCrashRadius = 3.0f;
constexpr float kCrashDrop = 1.0f;

void PlaySource(ln::AudioSource* s) {
    if (s) s->Play();
}
void PlayFx(ln::ParticleSystem* fx) {
    if (fx) fx->Play();
}
}  // namespace

LN_DEFINE_TYPE(BossScript)

void BossScript::Describe(ln::TypeBuilder<BossScript>& t) {
    DescribeBossHP(t);
    DescribeBossRecord(t);
    DescribeBossAttacks(t);
    DescribeBossMessages(t);
    t.Field("speed", &BossScript::speed)
        .Field("speedFollow", &BossScript::speedFollow)
        .Field("startPoint", &BossScript::startPoint)
        .Field("ChemPos", &BossScript::ChemPos)
        .Field("ChemFxObj", &BossScript::ChemFxObj)
        .Field("ChemFx1", &BossScript::ChemFx1)
        .Field("ChemFx2", &BossScript::ChemFx2)
        .Field("RoiFx", &BossScript::RoiFx)
        .Field("RoiFlyFx", &BossScript::RoiFlyFx)
        .Field("bossSleepPlace", &BossScript::bossSleepPlace)
        .Field("attackSound", &BossScript::attackSound)
        .Field("goarSound", &BossScript::goarSound)
        .Field("explosionSound", &BossScript::explosionSound);
    t.Message("CheckDirection", &BossScript::CheckDirection)
        .Message("ChemDamage", &BossScript::ChemDamage)
        .Message("XienFx", &BossScript::XienFx)
        .Message("FlyFastDamage", &BossScript::FlyFastDamage)
        .Message("FallVFX", &BossScript::FallVFX)
        .Message("FallFlyVFX", &BossScript::FallFlyVFX)
        .Message("GoarSound", &BossScript::GoarSound)
        .Message("TurnOffBossSleepObj", &BossScript::TurnOffBossSleepObj);
}

void BossScript::Start() {
    StartProtocol();
    // Set after StartProtocol, so these values stand whatever the protocol left in the fields.
    AttackStyle = 0;
    dir = {-1, 0};
}

void BossScript::HPIntro() {
    BossBase::HPIntro();
    StartRoutine(IntroShake());
}

// ---- facing and reach ----

void BossScript::CheckDirection() {
    if (const ln::Transform* p = player.get()) FaceToward(p->position().x);
}

bool BossScript::IsOnLeftSide() const { return transform().position().x < 0.0f; }

bool BossScript::CanAttack() const {
    // A style that is negative or past the end of the list gets a reach of 0 instead of an index
    // outside attackDistance.
    const float reach = AttackStyle >= 0 && static_cast<std::size_t>(AttackStyle) < attackDistance.size()
                            ? attackDistance[static_cast<std::size_t>(AttackStyle)]
                            : 0.0f;
    const ln::Transform* from = startPoint.get();
    const ln::Vec3 o = from ? from->position() : transform().position();
    // Only the first hit counts: something else on the layers in layer, standing between the boss
    // and the ninja, makes the answer false.
    const ln::RaycastHit2D hit = ln::Physics2D::Raycast({o.x, o.y}, dir, reach, layer);
    return hit && hit.collider->CompareTag("Player");
}

// ---- strikes and effects ----

void BossScript::ChemDamage() {
    const ln::Vec3 p = position();
    // The art faces left at positive scale, so a positive x takes the left offset. A boss at (10,
    // 4) facing left strikes around (7.8, 3.3).
    const ln::Vec2 off = transform().localScale().x > 0.0f ? kClawLeft : kClawRight;
    KillSweepBox({p.x + off.x, p.y + off.y}, kClawBox);
}

void BossScript::XienFx() {
    // The effect is moved before it plays, so that it starts at the claw's present place; if
    // either reference is empty, it plays where it last was.
    if (ln::Transform* fx = ChemFxObj.get())
        if (const ln::Transform* at = ChemPos.get()) fx->SetPosition(at->position());
    PlayFx(FacingRight() ? ChemFx1.get() : ChemFx2.get());
    PlaySource(attackSound.get());
}

void BossScript::FlyFastDamage() {
    const ln::Vec3 p = position();
    // For a boss at (3, 5) the circle is centred on (3, 4) and reaches down to y = 1.
    KillSweepCircle({p.x, p.y - kCrashDrop}, kCrashRadius);
}

void BossScript::FallVFX() {
    PlayFx(RoiFx.get());
    PlaySource(explosionSound.get());
}

void BossScript::FallFlyVFX() { PlayFx(RoiFlyFx.get()); }

void BossScript::GoarSound() { PlaySource(goarSound.get()); }

void BossScript::TurnOffBossSleepObj() {
    if (ln::GameObject* nest = bossSleepPlace.get()) nest->SetActive(false);
}

// ---- death ----

void BossScript::iDied() {
    EnemyDead = true;
    // Gravity goes first because the colliders are switched off next: with nothing left to rest
    // on, a body with gravity would drop through the ground.
    if (ln::Rigidbody2D* b = body()) b->SetGravityScale(0.0f);
    std::vector<ln::Collider2D*> colliders;
    gameObject().GetComponents(colliders);
    for (ln::Collider2D* c : colliders) c->SetEnabled(false);
    // States that read these speeds after the death move the boss by nothing.
    speed = 0.0f;
    speedFollow = 0.0f;
    FireDie();
    SetBool("IsDie", true);
    FinishLevel();
    HideHPUI();
}

}  // namespace game
