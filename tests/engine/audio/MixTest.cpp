// The mix's rules: the buses by folder and the master limiter. (A loud fight measured on both
// backends is in MixerTest.cpp.)
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMix.h"
#include "engine/data/Assets.h"

namespace {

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

}  // namespace
