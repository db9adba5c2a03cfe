// The level's sound board: shouts, hits, deaths, footsteps and trap sounds, with the throttles
// that keep voice lines from piling up.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/MainEventsLog.h"
#include "game/effects/HUDText.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

namespace {
constexpr float kJumpShoutLock = 2.5f;   // seconds without another voice line after a jump shout
constexpr float kDashVoiceLock = 4.0f;   // ... after a dash-hit voice
constexpr float kImpaleSoundLock = 3.0f; // seconds between impale sounds
constexpr int kJumpShoutChance = 60;     // percent
constexpr int kImpaleSoundChance = 90;   // percent
constexpr float kCritTextRise = 2.0f;    // the "Critical" text shows this far above the hit
}  // namespace

int MainEventsLog::PlayRandom(ln::AudioSource* source, const std::vector<const ln::AudioClip*>& clips) {
    if (clips.empty()) return -1;
    const int index = ln::Random::Range(0, static_cast<int>(clips.size()));
    if (source && clips[index] && source->isActiveAndEnabled()) {
        source->clip = clips[index];
        source->Play();
    }
    return index;
}

void MainEventsLog::playerJump() {
    const float now = ln::Time::time();
    if (!(now > timeToTalk && ln::Random::RangeInclusive(0, 99) < kJumpShoutChance)) return;
    const int n = static_cast<int>(AudioClip_Jump.size());
    if (n == 0) return;
    // A shout never repeats either of the last two (with fewer than three shouts, the rule
    // keeps what it can).
    int free = 0;
    for (int i = 0; i < n; ++i)
        if (i != ra1 && i != ra2) ++free;
    do {
        ra = ln::Random::Range(0, n);
    } while (free > 0 && (ra == ra1 || ra == ra2));
    ra2 = ra1;
    ra1 = ra;
    if (ln::AudioSource* s = AudioSource_Jump_ManSound.get(); s && AudioClip_Jump[ra] && s->isActiveAndEnabled()) {
        s->clip = AudioClip_Jump[ra];
        s->Play();
    }
    timeToTalk = now + kJumpShoutLock;
}

void MainEventsLog::playerDashOk(int /*enemynumber*/) {
    if (dieing) return;
    ran = PlayRandom(AudioSource_DashOk.get(), AudioClip_DashOk);
    ln::Log::Line("AudioClip_DashOk: " + std::to_string(ran));
    timeToTalk = ln::Time::time() + kDashVoiceLock;
}

void MainEventsLog::playerDinhBayGau() {
    if (ln::AudioSource* snap = AudioSource_baygau2.get(); snap && snap->isActiveAndEnabled()) snap->Play();
    PlayRandom(AudioSource_DashOk.get(), AudioClip_DinhBayGau);
}

void MainEventsLog::playerDinhBayLong() {
    if (ln::AudioSource* snap = AudioSource_baygau2.get(); snap && snap->isActiveAndEnabled()) snap->Play();
    PlayRandom(AudioSource_DashOk.get(), AudioClip_DinhBayLong);
}

void MainEventsLog::EnemyXienKK() {
    const float now = ln::Time::time();
    if (!(now > timeToEnemyXien && ln::Random::RangeInclusive(0, 99) < kImpaleSoundChance)) return;
    PlayRandom(AudioSource_EnemyXien.get(), AudioClip_EnemyXienkk);
    timeToEnemyXien = now + kImpaleSoundLock;
}

void MainEventsLog::EnemyXienKG() {
    const float now = ln::Time::time();
    if (!(now > timeToEnemyXien && ln::Random::RangeInclusive(0, 99) < kImpaleSoundChance)) return;
    PlayRandom(AudioSource_EnemyXien.get(), AudioClip_EnemyXienkg);
    timeToEnemyXien = now + kImpaleSoundLock;
}

void MainEventsLog::EnemyChem() { PlayRandom(AudioSource_EnemyChem.get(), AudioClip_EnemyChem); }

void MainEventsLog::EnemyChemK() { PlayRandom(AudioSource_EnemyChem.get(), AudioClip_EnemyChemK); }

void MainEventsLog::EnemyDeath() { PlayRandom(AudioSource_EnemyDeath.get(), AudioClip_EnemyDeath); }

void MainEventsLog::EnemiesGoBack1() { PlayRandom(AudioSource_EnemiesGback.get(), AudioClip_EnemiesGback_clip); }

void MainEventsLog::Step() { PlayRandom(AudioSource_FootStep.get(), AudioClip_FootStep); }

void MainEventsLog::SetGiat(ln::Vec3 p) {
    ln::AudioSource* s = AudioSource_SetGiat.get();
    if (!s) return;
    s->transform().SetPosition(p);
    PlayRandom(s, AudioClip_Set);
}

void MainEventsLog::TingTing() {
    ln::AudioSource* s = AudioSource_Ting.get();
    if (!s || !tingting || !s->isActiveAndEnabled()) return;
    s->clip = tingting;
    s->Play();
}

void MainEventsLog::CritHUD(ln::Vec3 p) {
    if (HUDText* crit = HUDCrit.get()) crit->ShowHudPos({p.x, p.y + kCritTextRise, p.z});
    if (NinjaMovementScript* ninja = NinjaMovScript.get()) ninja->CritEnemy();
}

}  // namespace game
