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

// The index is drawn before the source is checked, so it comes back even when a missing or
// inactive source, or a null clip, means nothing is played.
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
    // The roll is made only once the lock has run out. Values 0 to 59 of 0 to 99 pass, and a
    // failed roll leaves the lock alone, so the next jump may try again.
    if (!(now > cueThrottles.timeToTalk && ln::Random::RangeInclusive(0, 99) < kJumpShoutChance)) return;
    const int n = static_cast<int>(cueClips.AudioClip_Jump.size());
    if (n == 0) return;
    // A shout never repeats either of the last two (with fewer than three shouts, the rule
    // keeps what it can).
    int free = 0;
    // With five shouts, ra1 = 3 and ra2 = 1, free is 3 and the loop redraws until it gets 0, 2 or
    // 4. With two shouts both used last, free is 0 and the first draw stands; without that test
    // the loop would never end.
    for (int i = 0; i < n; ++i)
        if (i != cueThrottles.ra1 && i != cueThrottles.ra2) ++free;
    do {
        cueThrottles.ra = ln::Random::Range(0, n);
    } while (free > 0 && (cueThrottles.ra == cueThrottles.ra1 || cueThrottles.ra == cueThrottles.ra2));
    // The older slot must be filled first, or both would hold the new pick. From ra1 = 3, ra2 = 1
    // and a pick of 4 they become 4 and 3.
    cueThrottles.ra2 = cueThrottles.ra1;
    cueThrottles.ra1 = cueThrottles.ra;
    if (ln::AudioSource* s = cueSources.AudioSource_Jump_ManSound.get(); s && cueClips.AudioClip_Jump[cueThrottles.ra] && s->isActiveAndEnabled()) {
        s->clip = cueClips.AudioClip_Jump[cueThrottles.ra];
        s->Play();
    }
    cueThrottles.timeToTalk = now + kJumpShoutLock;
}

void MainEventsLog::playerDashOk(int /*enemynumber*/) {
    // PlayerDied raises this flag and stops the voice source; a hit landing after that must not
    // start it again until ComeBackCP clears the flag.
    if (dieing) return;
    cueThrottles.ran = PlayRandom(cueSources.AudioSource_DashOk.get(), cueClips.AudioClip_DashOk);
    ln::Log::Line("AudioClip_DashOk: " + std::to_string(cueThrottles.ran));
    // This voice ignores the lock but renews it: a hit at 11 s keeps jump shouts quiet until after
    // 15 s.
    cueThrottles.timeToTalk = ln::Time::time() + kDashVoiceLock;
}

void MainEventsLog::playerDinhBayGau() {
    // The snap has its own source, so it sounds together with the voice, which shares the dash-hit
    // source and replaces its clip.
    if (ln::AudioSource* snap = cueSources.AudioSource_baygau2.get(); snap && snap->isActiveAndEnabled()) snap->Play();
    PlayRandom(cueSources.AudioSource_DashOk.get(), cueClips.AudioClip_DinhBayGau);
}

void MainEventsLog::playerDinhBayLong() {
    if (ln::AudioSource* snap = cueSources.AudioSource_baygau2.get(); snap && snap->isActiveAndEnabled()) snap->Play();
    PlayRandom(cueSources.AudioSource_DashOk.get(), cueClips.AudioClip_DinhBayLong);
}

void MainEventsLog::EnemyXienKK() {
    const float now = ln::Time::time();
    // Both impale cues share this timer, so one played at 20 s holds back either kind until after
    // 23 s.
    if (!(now > cueThrottles.timeToEnemyXien && ln::Random::RangeInclusive(0, 99) < kImpaleSoundChance)) return;
    PlayRandom(cueSources.AudioSource_EnemyXien.get(), cueClips.AudioClip_EnemyXienkk);
    cueThrottles.timeToEnemyXien = now + kImpaleSoundLock;
}

void MainEventsLog::EnemyXienKG() {
    const float now = ln::Time::time();
    if (!(now > cueThrottles.timeToEnemyXien && ln::Random::RangeInclusive(0, 99) < kImpaleSoundChance)) return;
    PlayRandom(cueSources.AudioSource_EnemyXien.get(), cueClips.AudioClip_EnemyXienkg);
    cueThrottles.timeToEnemyXien = now + kImpaleSoundLock;
}

void MainEventsLog::EnemyChem() { PlayRandom(cueSources.AudioSource_EnemyChem.get(), cueClips.AudioClip_EnemyChem); }

void MainEventsLog::EnemyChemK() { PlayRandom(cueSources.AudioSource_EnemyChem.get(), cueClips.AudioClip_EnemyChemK); }

void MainEventsLog::EnemyDeath() { PlayRandom(cueSources.AudioSource_EnemyDeath.get(), cueClips.AudioClip_EnemyDeath); }

void MainEventsLog::EnemiesGoBack1() { PlayRandom(cueSources.AudioSource_EnemiesGback.get(), cueClips.AudioClip_EnemiesGback_clip); }

// Nothing is throttled here, so the caller sets the pace of the steps.
void MainEventsLog::Step() { PlayRandom(cueSources.AudioSource_FootStep.get(), cueClips.AudioClip_FootStep); }

void MainEventsLog::SetGiat(ln::Vec3 p) {
    ln::AudioSource* s = cueSources.AudioSource_SetGiat.get();
    if (!s) return;
    // The source is moved before it plays so that the sound comes from the given point.
    s->transform().SetPosition(p);
    PlayRandom(s, cueClips.AudioClip_Set);
}

void MainEventsLog::TingTing() {
    ln::AudioSource* s = cueSources.AudioSource_Ting.get();
    if (!s || !cueClips.tingting || !s->isActiveAndEnabled()) return;
    s->clip = cueClips.tingting;
    s->Play();
}

void MainEventsLog::CritHUD(ln::Vec3 p) {
    // A hit at height 1.5 shows its text at 3.5. The ninja is told even when there is no text
    // object.
    if (HUDText* crit = HUDCrit.get()) crit->ShowHudPos({p.x, p.y + kCritTextRise, p.z});
    if (NinjaMovementScript* ninja = NinjaMovScript.get()) ninja->CritEnemy();
}

}  // namespace game
