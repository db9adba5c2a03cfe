// The mix's headroom: the buses by folder, the master limiter, and a loud fight (every cue of a
// fight at once, over the level theme) measured on the null backend's mix and on SDL_mixer's
// real output (SDL's dummy audio driver).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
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

class MixTest : public lntest::EngineTest {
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

TEST(AudioMixTest, EachClipGoesOutOnTheBusOfItsFolder) {
    ln::Assets::SetRoot(LN_SOURCE_ASSETS);
    struct Case {
        const char* clip;
        ln::AudioBus bus;
    };
    const Case cases[] = {{"jump_1", ln::AudioBus::Effects}, {"voice_jump_1", ln::AudioBus::Voices}, {"theme_truc", ln::AudioBus::Music}};
    for (const Case& c : cases) {
        const ln::AudioClip* clip = ln::AudioClip::Find(c.clip);
        ASSERT_NE(clip, nullptr) << c.clip;
        EXPECT_EQ(ln::AudioMix::BusOf(*clip), c.bus) << c.clip;
        EXPECT_FLOAT_EQ(ln::AudioMix::Gain(*clip, 0.5f), 0.5f * ln::AudioMix::BusGain(c.bus)) << c.clip;
        EXPECT_FLOAT_EQ(ln::AudioMix::Gain(*clip, 3.0f), ln::AudioMix::BusGain(c.bus)) << "volumes stop at 1";
        EXPECT_LT(ln::AudioMix::BusGain(c.bus), 1.0f) << "every bus leaves headroom";
    }
}

TEST(AudioMixTest, TheLimiterHoldsPeaksUnderTheCeilingAndLetsGoSmoothly) {
    constexpr float kRate = 1000.0f;  // a short release for the test: 0.15 s is 150 frames
    ln::Limiter lim(kRate);
    // A quiet passage goes through untouched.
    std::vector<float> quiet(200, 0.5f);
    lim.Process(quiet.data(), quiet.size(), 1);
    for (float v : quiet) EXPECT_FLOAT_EQ(v, 0.5f);
    // A burst three times full scale, on one side of a stereo stream: both sides duck together.
    std::vector<float> burst;
    for (int i = 0; i < 50; ++i) burst.insert(burst.end(), {3.0f * ((i % 2) ? 1.0f : -1.0f), 0.3f});
    lim.Process(burst.data(), 50, 2);
    for (std::size_t i = 0; i < burst.size(); i += 2) {
        EXPECT_LE(std::abs(burst[i]), lim.ceiling() + 1e-6f);
        EXPECT_NEAR(burst[i + 1], 0.3f * lim.ceiling() / 3.0f, 1e-4f) << "the stereo image stays";
    }
    // Then it lets go: no jump back at once, full gain again after the release time.
    std::vector<float> after(400, 0.2f);
    lim.Process(after.data(), after.size(), 1);
    EXPECT_LT(after[0], 0.2f * 0.5f);
    for (std::size_t i = 1; i < after.size(); ++i) EXPECT_GE(after[i], after[i - 1] - 1e-7f);
    EXPECT_GT(after[200], 0.2f * 0.99f);
}

TEST_F(MixTest, ALoudFightStaysBelowFullScaleOnTheNullBackend) {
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

TEST_F(MixTest, ALoudFightNeverReachesFullScaleOnTheMixer) {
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
