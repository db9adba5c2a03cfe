/*
 * Holds what the wolf's states and clips share: the intro, the facing, the mark for the dive, the
 * strike effects and the death. PlayIntro wakes the animator and later fills the HP bar through
 * StartGame; after that, states call the facing and marking methods, while relayed clip events set
 * off shakes, bursts and sounds. No method here deals damage directly, as that belongs to the
 * colliders the states switch on. Effects and sounds are optional, and an empty reference is
 * skipped.
 */
#include "game/bosses/BossWolfScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bosses/BossFields.h"

namespace game {

namespace {
// Camera shakes: duration, magnitude.
constexpr float kSlamShake[2] = {0.1f, 0.3f};
// Half as strong as the slam's shake for the same time.
constexpr float kLungeShake[2] = {0.1f, 0.15f};
constexpr float kDeathShake[2] = {1.15f, 0.2f};
constexpr float kDeathShake1[2] = {1.5f, 0.5f};

void PlaySource(ln::AudioSource* s) {
    if (s) s->Play();
}
void PlayFx(ln::ParticleSystem* fx) {
    if (fx) fx->Play();
}
}  // namespace

LN_DEFINE_TYPE(BossWolfScript)

void BossWolfScript::Describe(ln::TypeBuilder<BossWolfScript>& t) {
    DescribeBossHP(t);
    DescribeBossRecord(t);
    DescribeBossAttacks(t);
    DescribeBossMessages(t);
    t.Field("rb", &BossWolfScript::rb)
        .Field("colliderBossJump", &BossWolfScript::colliderBossJump)
        .Field("colliderBossRun", &BossWolfScript::colliderBossRun)
        .Field("canJump", &BossWolfScript::canJump)
        .Field("oldPosXPlayer", &BossWolfScript::oldPosXPlayer)
        .Field("jump_RockFx", &BossWolfScript::jump_RockFx)
        .Field("run_RockFx", &BossWolfScript::run_RockFx)
        .Field("run_lightningFX", &BossWolfScript::run_lightningFX)
        .Field("AttackFx", &BossWolfScript::AttackFx)
        .Field("RoiFx", &BossWolfScript::RoiFx)
        .Field("dieFX", &BossWolfScript::dieFX)
        .Field("attack_RockFx", &BossWolfScript::attack_RockFx)
        .Field("posAttack_RockFx", &BossWolfScript::posAttack_RockFx)
        .Field("HitAudio", &BossWolfScript::HitAudio)
        .Field("JumpDownAudio", &BossWolfScript::JumpDownAudio)
        .Field("RockAudio", &BossWolfScript::RockAudio)
        .Field("WolfDeathAudio", &BossWolfScript::WolfDeathAudio)
        .Field("WolfDeathAudio1", &BossWolfScript::WolfDeathAudio1);
    // CheckDirection has two overloads, so the cast is needed to choose the one without arguments.
    t.Message("PlayIntro", &BossWolfScript::PlayIntro)
        .Message("StartGame", &BossWolfScript::StartGame)
        .Message("CheckDirection", static_cast<void (BossWolfScript::*)()>(&BossWolfScript::CheckDirection))
        .Message("PlayJump_RockFx", &BossWolfScript::PlayJump_RockFx)
        .Message("AttackEffect", &BossWolfScript::AttackEffect)
        .Message("ActiveAttackRockFX", &BossWolfScript::ActiveAttackRockFX)
        .Message("AttackRun", &BossWolfScript::AttackRun)
        .Message("FallVFX", &BossWolfScript::FallVFX)
        .Message("DieAnimEvent", &BossWolfScript::DieAnimEvent)
        .Message("DieAnimEvent1", &BossWolfScript::DieAnimEvent1)
        .Routine("DeathGroan", &BossWolfScript::DeathGroan);
}

// The game's frame pacing is the platform's (the desktop loop follows the display), so the wolf
// sets no frame-rate target of its own.
void BossWolfScript::Start() {
    // The protocol finds the level's objects, the ninja among them, so it must run before
    // CheckDirection has anyone to face.
    StartProtocol();
    rb = body();
    CheckDirection();
}

// ---- the intro ----

void BossWolfScript::PlayIntro() {
    ln::Log::Line("intro boss");
    SetTrigger("PlayIntro");
    // StartGame is named by a string here, so renaming it means changing this text and its entry
    // in Describe too. The delay leaves the entrance 2 s before the bar fills.
    Invoke("StartGame", kStartGameDelay);
}

void BossWolfScript::StartGame() { HPIntro(); }

// ---- facing ----

void BossWolfScript::CheckDirection() {
    if (const ln::Transform* p = player.get()) FaceToward(p->position().x);
}

void BossWolfScript::CheckDirection(ln::Vec3 target) { FaceToward(target.x); }

// ---- effects ----

void BossWolfScript::PlayJump_RockFx(float posX) {
    // The mark is stored even when there is no dust to show. A second call replaces the first, so
    // the latest x is the one that counts.
    oldPosXPlayer = posX;
    if (ln::ParticleSystem* dust = jump_RockFx.get()) {
        const ln::Vec3 p = dust->transform().position();
        // Only x follows the ninja: the dust keeps its own height, and z is put at 0. Marking x =
        // 4 with the dust at y = -2 places it at (4, -2, 0).
        dust->transform().SetPosition({posX, p.y, 0.0f});
        dust->Play();
    }
}

void BossWolfScript::AttackEffect() {
    ShakeCamera(kSlamShake[0], kSlamShake[1]);
    PlayFx(AttackFx.get());
    ActiveAttackRockFX();
    PlaySource(HitAudio.get());
}

void BossWolfScript::ActiveAttackRockFX() {
    ln::GameObject* rows = attack_RockFx.get();
    if (!rows) return;
    if (const ln::Transform* at = posAttack_RockFx.get()) rows->transform().SetPosition(at->position());
    // The child order in the scene matters: child 0 is the row for facing left and child 1 for
    // facing right. Swapping them would raise the spikes behind the wolf.
    const std::size_t row = FacingRight() ? 1 : 0;
    const auto& children = rows->transform().children();
    // A missing row is skipped. This only switches a row on; nothing in this class switches it
    // off.
    if (row < children.size()) children[row]->gameObject().SetActive(true);
}

void BossWolfScript::AttackRun() {
    ShakeCamera(kLungeShake[0], kLungeShake[1]);
    if (ln::ParticleSystem* dust = run_RockFx.get()) {
        // Stopped first so that a burst still running from an earlier lunge starts over.
        dust->Stop(true, true);
        dust->Play();
    }
    PlaySource(HitAudio.get());
    PlaySource(RockAudio.get());
}

void BossWolfScript::FallVFX() {
    PlayFx(RoiFx.get());
    PlaySource(JumpDownAudio.get());
}

void BossWolfScript::DieAnimEvent() { ShakeCamera(kDeathShake[0], kDeathShake[1]); }

// The second beat is the heavier one: 1.5 s at 0.5, against 1.15 s at 0.2 for the first.
void BossWolfScript::DieAnimEvent1() {
    ShakeCamera(kDeathShake1[0], kDeathShake1[1]);
    PlayFx(dieFX.get());
}

// ---- death ----

void BossWolfScript::iDied() {
    // Marked dead before FireDie, so whatever that call sets off already sees the flag.
    EnemyDead = true;
    FireDie();
    // The body falls where it was struck down.
    if (ln::Rigidbody2D* body = rb.get()) body->SetBodyType(ln::RigidbodyType2D::Dynamic);
    FinishLevel();
    PlaySource(WolfDeathAudio.get());
    // Run as a routine so that the rest of the death does not wait for it; the last groan comes
    // 3.2 s of game time later.
    StartRoutine(DeathGroan());
    HideHPUI();
}

ln::Routine BossWolfScript::DeathGroan() {
    co_await ln::WaitForSeconds(kDeathGroanDelay);
    PlaySource(WolfDeathAudio1.get());
    // The slam's hit sound is used again here, under the groan.
    PlaySource(HitAudio.get());
}

}  // namespace game
