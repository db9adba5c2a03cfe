/*
 * Runs a boss whose two forms share one count of hit points. isBatForm decides which blows count:
 * the heart's two calls while it is false, the body's Hit and DashOver while it is true. A heart
 * blow that leaves half or less fires the Transform trigger; the swap of art and flag itself is
 * TransformDraculaToBat's work. ScaleUp and FaceDirToPlayer share growing_, so a turn during a
 * teleport keeps the size of the moment. iDied sets EnemyDead, which shuts the heart's path, and
 * ends in bat form whichever form was struck down.
 */
#include "game/bosses/BossDracula.h"

#include <cmath>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bosses/BossFields.h"
#include "game/player/CharacterTrail.h"

namespace game {

namespace {
// The dive's box: size, and how far below the root its centre is.
constexpr ln::Vec2 kDiveBox{5.0f, 2.0f};
constexpr float kDiveDrop = 1.0f;
// The unused swoop circle.
constexpr float kSwoopRadius = 3.0f;
// The dive's dust shows this far below the root.
constexpr float kGroundDustDrop = 2.0f;
// The death: the bat's burst after a second; the shakes (duration, magnitude).
constexpr float kBatDieDelay = 1.0f;
constexpr float kDeathShake[2] = {2.0f, 0.05f};
constexpr float kBatDieShake[2] = {1.5f, 0.25f};

void PlaySource(ln::AudioSource* s) {
    if (s) s->Play();
}
void PlayFx(ln::ParticleSystem* fx) {
    if (fx) fx->Play();
}
}  // namespace

LN_DEFINE_TYPE(BossDracula)

void BossDracula::Describe(ln::TypeBuilder<BossDracula>& t) {
    DescribeBossHP(t);
    DescribeBossRecord(t);
    // The helper takes &C::Hit and &C::DashOver with C as BossDracula, so these messages reach the
    // versions below that test the form, not the base's.
    DescribeBossMessages(t);
    t.Field("speedDracula", &BossDracula::speedDracula)
        .Field("speedBat", &BossDracula::speedBat)
        .Field("animatorControllerBat", &BossDracula::animatorControllerBat)
        .Field("bossFormDracula", &BossDracula::bossFormDracula)
        .Field("bossFormBat", &BossDracula::bossFormBat)
        .Field("draculaHeart", &BossDracula::draculaHeart)
        .Field("isBatForm", &BossDracula::isBatForm)
        .Field("batDamageFlyFast", &BossDracula::batDamageFlyFast)
        .Field("characterTrail", &BossDracula::characterTrail)
        .Field("BatHitGroundFx", &BossDracula::BatHitGroundFx)
        .Field("TeleOut", &BossDracula::TeleOut)
        .Field("TeleIn", &BossDracula::TeleIn)
        .Field("batFlyFast", &BossDracula::batFlyFast)
        .Field("batDie", &BossDracula::batDie)
        .Field("attackDraculaSound", &BossDracula::attackDraculaSound)
        .Field("flyFastDraculaSound", &BossDracula::flyFastDraculaSound)
        .Field("goarSound", &BossDracula::goarSound)
        .Field("daLanSound", &BossDracula::daLanSound)
        .Field("chimSound", &BossDracula::chimSound);
    t.Message("HeartTakeDamage", &BossDracula::HeartTakeDamage)
        .Message("HeartTakeDamageDash", &BossDracula::HeartTakeDamageDash)
        .Message("FaceDirToPlayer", &BossDracula::FaceDirToPlayer)
        .Message("TransformDraculaToBat", &BossDracula::TransformDraculaToBat)
        .Message("BatFlyFastFX", &BossDracula::BatFlyFastFX)
        .Message("BatHitGroundVFX", &BossDracula::BatHitGroundVFX)
        .Message("TeleportVFX", &BossDracula::TeleportVFX)
        .Message("PlayDashEffect", &BossDracula::PlayDashEffect)
        .Message("GoarSound", &BossDracula::GoarSound)
        .Message("AttackDraculaSound", &BossDracula::AttackDraculaSound)
        .Message("FlyFastDraculaSound", &BossDracula::FlyFastDraculaSound)
        .Message("DaLanSound", &BossDracula::DaLanSound)
        .Message("ChimSound", &BossDracula::ChimSound)
        .Message("BatDie", &BossDracula::BatDie)
        .Message("AttackDamage", &BossDracula::AttackDamage)
        .Message("FlyFastDamage", &BossDracula::FlyFastDamage)
        .Routine("DamageBatFlyFast", &BossDracula::DamageBatFlyFast);
}

void BossDracula::Start() {
    isBatForm = false;
    StartProtocol();
    dir = {-1, 0};
}

void BossDracula::HPIntro() {
    BossBase::HPIntro();
    StartRoutine(IntroShake());
}

// ---- damage ----

void BossDracula::Hit(ln::Vec2 p) {
    // The vampire's body is untouchable: the shuriken only bleeds on it.
    if (isBatForm) BossBase::Hit(p);
}

// In vampire form the base is not reached, so a dash through the body does not use up the
// one-second window that HeartTakeDamageDash depends on.
void BossDracula::DashOver() {
    if (isBatForm) BossBase::DashOver();
}

void BossDracula::HeartTakeDamage() {
    if (isBatForm || EnemyDead) return;
    BossBase::Hit({});
    // Whole division: with maxHp 15 the mark is 7, so 8 points left do nothing and 7 fire the
    // trigger. EnemyDead is read again because the blow just dealt may have killed, and iDied
    // makes the change itself.
    if (!EnemyDead && maxHp / 2 >= hp) SetTrigger("Transform");
}

void BossDracula::HeartTakeDamageDash() {
    if (isBatForm || EnemyDead) return;
    const int before = hp;
    BossBase::DashOver();  // the one-second window, the five points, the blood at the root
    // A dash inside the base's window leaves hp as it was, and the comparison with before keeps it
    // from firing the trigger again. With maxHp 20 and hp 12, a counted dash leaves 7, under the
    // mark of 10, and fires it.
    if (!EnemyDead && hp != before && maxHp / 2 >= hp) SetTrigger("Transform");
}

// ---- facing and form ----

void BossDracula::FaceDirToPlayer() {
    const ln::Transform* p = player.get();
    if (!p) return;
    if (!growing_) {
        FaceToward(p->position().x);
        return;
    }
    // While it grows back from a teleport it turns at the size it has, so the growth shows.
    const float x = p->position().x, own = transform().position().x;
    if (x == own) return;
    const bool wantRight = x > own;
    ln::Vec3 s = transform().localScale();
    const float mag = std::abs(s.x);
    // The art faces left at positive x, so facing right needs a negative one: at scale 0.1 with
    // the player to the right, x becomes -0.1 and dir (1, 0).
    s.x = wantRight == ArtFacesRight() ? mag : -mag;
    transform().SetLocalScale(s);
    dir = {wantRight ? 1.0f : -1.0f, 0.0f};
}

bool BossDracula::IsOnLeftSide() const { return transform().position().x < 0.0f; }

// Hit points are left alone, so the bat goes on with what the heart's wounds left. The flag
// changes even when a form's object is missing, since the damage tests read the flag and not the
// art.
void BossDracula::TransformDraculaToBat(bool change) {
    if (ln::GameObject* d = bossFormDracula.get()) d->SetActive(!change);
    if (ln::GameObject* b = bossFormBat.get()) b->SetActive(change);
    if (ln::GameObject* h = draculaHeart.get()) h->SetActive(!change);
    isBatForm = change;
}

// ---- strikes, effects and sounds ----

void BossDracula::BatFlyFastFX() { PlayFx(batFlyFast.get()); }

void BossDracula::BatHitGroundVFX() {
    if (ln::ParticleSystem* fx = BatHitGroundFx.get()) {
        const ln::Vec3 p = position();
        fx->transform().SetPosition({p.x, p.y - kGroundDustDrop, p.z});
        fx->Play();
    }
    PlaySource(attackDraculaSound.get());
}

void BossDracula::TeleportVFX() {
    StartRoutine(ScaleUp());
    if (ln::ParticleSystem* fx = TeleOut.get()) {
        fx->transform().SetPosition(position());
        fx->Play();
    }
}

// Half a second small, half a second growing, then a jump to full size. Each frame covers 1 % of
// what is left, so the growth depends on the frame rate: from 0.1 toward 1 the first step gives
// 0.109, and 30 frames reach about 0.33 before the closing lines set the rest.
ln::Routine BossDracula::ScaleUp() {
    growing_ = true;
    transform().SetLocalScale({kTeleportScale, kTeleportScale, 0.0f});
    co_await ln::WaitForSeconds(kTeleportGrowDelay);
    const float until = ln::Time::time() + kTeleportGrowTime;
    while (ln::Time::time() < until) {
        // Toward the recorded size, on the side it faces now.
        const ln::Vec3 s = transform().localScale();
        // The sign is read anew each frame because FaceDirToPlayer may flip it meanwhile; a goal
        // on the old side would pull the scale back through zero.
        const float side = s.x < 0.0f ? -1.0f : 1.0f;
        const ln::Vec3 goal{side * std::abs(MyOriginalScale.x), MyOriginalScale.y, MyOriginalScale.z};
        transform().SetLocalScale(ln::Vec3::Lerp(s, goal, kTeleportGrowStep));
        co_await ln::NextFrame{};
    }
    // Cleared before the call below, so that FaceDirToPlayer takes its FaceToward path; the
    // recorded scale may face away from the player until then.
    growing_ = false;
    transform().SetLocalScale(MyOriginalScale);
    FaceDirToPlayer();
}

void BossDracula::PlayDashEffect() {
    if (CharacterTrail* trail = characterTrail.get()) trail->PlayTrailEffect();
}

void BossDracula::GoarSound() { PlaySource(goarSound.get()); }
void BossDracula::AttackDraculaSound() { PlaySource(attackDraculaSound.get()); }
void BossDracula::FlyFastDraculaSound() { PlaySource(flyFastDraculaSound.get()); }
void BossDracula::DaLanSound() { PlaySource(daLanSound.get()); }
void BossDracula::ChimSound() { PlaySource(chimSound.get()); }

void BossDracula::BatDie() {
    ShakeCamera(kBatDieShake[0], kBatDieShake[1]);
    PlayFx(batDie.get());
}

ln::Routine BossDracula::DamageBatFlyFast() {
    co_await ln::WaitForSeconds(kFlyFastDamageDelay);
    if (ln::GameObject* d = batDamageFlyFast.get()) d->SetActive(true);
    co_await ln::WaitForSeconds(kFlyFastDamageTime);
    if (ln::GameObject* d = batDamageFlyFast.get()) d->SetActive(false);
}

void BossDracula::AttackDamage() {
    const ln::Vec3 p = position();
    // With the root at (0, 3) the box is centred on (0, 2) and spans x -2.5 to 2.5 and y 1 to 3,
    // so its top edge is level with the root.
    KillSweepBox({p.x, p.y - kDiveDrop}, kDiveBox);
}

void BossDracula::FlyFastDamage() {
    const ln::Vec3 p = position();
    KillSweepCircle({p.x, p.y - kDiveDrop}, kSwoopRadius);
}

// ---- death ----

void BossDracula::iDied() {
    EnemyDead = true;
    // The colliders go off below and nothing would hold the body up, so its gravity goes first.
    if (ln::Rigidbody2D* b = body()) b->SetGravityScale(0.0f);
    std::vector<ln::Collider2D*> colliders;
    gameObject().GetComponents(colliders);
    for (ln::Collider2D* c : colliders) c->SetEnabled(false);
    speedDracula = 0.0f;
    // The death is the bat's: a vampire struck down before its change (a heart hit while it
    // transforms) changes at once, so the fall shows and the heart goes.
    if (!isBatForm) TransformDraculaToBat(true);
    if (ln::Animator* bat = animatorControllerBat.get()) {
        bat->SetBool("IsDie", true);
        bat->SetTrigger("Die");
    }
    // BatDie is called by name, so the string has to match its entry in Describe. Its shake, five
    // times as strong, begins halfway through the two-second one below.
    Invoke("BatDie", kBatDieDelay);
    ShakeCamera(kDeathShake[0], kDeathShake[1]);
    FinishLevel();
    HideHPUI();
}

}  // namespace game
