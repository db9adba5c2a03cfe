// The SDL_mixer backend on SDL's dummy audio driver: it opens, loads a shipped WAV and a shipped
// OGG and plays them (effects mixed by the backend, music on the music stream); and a loud fight
// (every cue of a fight at once, over the level theme) measured on the mixer's real output and
// on the null backend's rendering of the same gains.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMix.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "support/EngineFixture.h"

namespace {

// What sounds in a crowded fight: the ninja's jump, dash and throw with his shout, a soldier's
// cry and death, the hits, a footstep, the disguise's smoke, a coin and a zap from a trap.
const char* const kFight[] = {"jump_1",       "dash_1",        "throw_1",      "hit_flesh_3",
                              "enemy_slash_1", "footstep_3",   "land_1",       "smoke_puff_1",
                              "coin_1",       "trap_zap_1",    "voice_jump_3", "voice_dash_2",
                              "voice_enemy_death_1", "voice_enemy_slashed_1", "voice_enemy_impaled_1"};

class MixerTest : public lntest::EngineTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EngineTest::SetUp();
        ln::Assets::SetRoot(LN_SOURCE_ASSETS);
    }
    void TearDown() override {
        EngineTest::TearDown();
        ln::Audio::Shutdown();
    }
    // Every cue of the fight on its own source, all at once, over the grove's theme.
    void PlayTheFight() {
        for (const char* name : kFight) {
            auto* src = ln::GameObject::Create(std::string("AudioSource_") + name)->AddComponent<ln::AudioSource>();
            src->clip = ln::AudioClip::Find(name);
            ASSERT_NE(src->clip, nullptr) << name;
            src->Play();
        }
        auto* theme = ln::GameObject::Create("AudioSource_themeMusic")->AddComponent<ln::AudioSource>();
        theme->clip = ln::AudioClip::Find("theme_truc");
        theme->loop = true;
        theme->Play();
    }
};

TEST_F(MixerTest, PlaysAShippedWavAndOgg) {
    ASSERT_TRUE(ln::Audio::Init(ln::Audio::Backend::Mixer));
    EXPECT_EQ(ln::Audio::backendKind(), ln::Audio::Backend::Mixer);
    ln::AudioBackend& b = ln::Audio::backend();
    EXPECT_STREQ(b.name(), "mixer");

    const ln::AudioClip* wav = ln::AudioClip::Find("explosion_1");
    const ln::AudioClip* ogg = ln::AudioClip::Find("theme_lobby");
    ASSERT_TRUE(wav && ogg);
    std::string err;
    ASSERT_TRUE(b.Preload(*wav, err)) << err;
    ASSERT_TRUE(b.Preload(*ogg, err)) << err;
    EXPECT_NE(wav->backendData, nullptr);

    const int sfx = b.Play(*wav, 1.0f, 1.0f, false);
    const int music = b.Play(*ogg, 0.5f, 1.0f, true);
    ASSERT_NE(sfx, 0);
    ASSERT_NE(music, 0);
    EXPECT_TRUE(b.IsPlaying(sfx));
    EXPECT_TRUE(b.IsPlaying(music));
    b.Pause(music);
    EXPECT_FALSE(b.IsPlaying(music));
    b.Resume(music);
    EXPECT_TRUE(b.IsPlaying(music));

    // More effects than the first channel allocation: channels grow on demand.
    std::vector<int> voices;
    for (int i = 0; i < 40; ++i) voices.push_back(b.Play(*wav, 0.1f, 1.0f, false));
    for (int v : voices) EXPECT_TRUE(b.IsPlaying(v));
    b.Stop(sfx);
    EXPECT_FALSE(b.IsPlaying(sfx));
    EXPECT_TRUE(b.IsPlaying(voices.back()));

    // Through a source, as the game plays.
    auto* src = ln::GameObject::Create("AudioSource_themeMusic")->AddComponent<ln::AudioSource>();
    src->clip = ogg;
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    Frames(3);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_TRUE(ln::Audio::records().empty()) << "only the null backend records";
    b.Stop(music);
}

TEST_F(MixerTest, ALoudFightStaysBelowFullScaleOnTheNullBackend) {
    ln::Audio::Init(ln::Audio::Backend::Null);
    Frames(1);
    const double start = ln::Time::unscaledTimeAsDouble();
    PlayTheFight();
    auto* null = dynamic_cast<ln::NullAudioBackend*>(&ln::Audio::backend());
    ASSERT_NE(null, nullptr);
    const ln::NullAudioBackend::Peak peak = null->MixPeak(start, start + 1.5);
    // Without the limiter the sum would clip; with it the fight stays under the ceiling.
    EXPECT_GT(peak.beforeLimiter, 1.0f);
    EXPECT_LE(peak.out, ln::AudioMix::kCeiling + 1e-5f);
    EXPECT_LT(peak.out, 1.0f);
    RecordProperty("peakBeforeLimiter", std::to_string(peak.beforeLimiter));
    RecordProperty("peakOut", std::to_string(peak.out));
    // A single cue plays at its bus's gain, well clear of the limiter.
    const ln::NullAudioBackend::Peak later = null->MixPeak(start + 3.0, start + 4.0);
    EXPECT_LE(later.beforeLimiter, ln::AudioMix::kMusicGain + 1e-5f) << "only the theme goes on";
}

TEST_F(MixerTest, ALoudFightNeverReachesFullScaleOnTheMixer) {
    ASSERT_TRUE(ln::Audio::Init(ln::Audio::Backend::Mixer));
    auto* mixer = dynamic_cast<ln::MixerAudioBackend*>(&ln::Audio::backend());
    ASSERT_NE(mixer, nullptr);
    PlayTheFight();
    mixer->ResetMeter();
    // SDL's dummy driver mixes in real time.
    for (int i = 0; i < 100 && mixer->meter().frames < 44100; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const ln::MixMeter m = mixer->meter();
    ASSERT_GT(m.frames, 22050u) << "the dummy driver did not mix";
    EXPECT_EQ(m.fullScaleSamples, 0u);
    EXPECT_LE(m.peakOut, ln::AudioMix::kCeiling + 2.0f / 32767.0f);
    EXPECT_GT(m.peakBeforeLimiter, ln::AudioMix::kCeiling) << "the limiter had something to hold";
    RecordProperty("peakBeforeLimiter", std::to_string(m.peakBeforeLimiter));
    RecordProperty("peakOut", std::to_string(m.peakOut));
}

}  // namespace
