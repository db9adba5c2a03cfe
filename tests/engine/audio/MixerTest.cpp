// The SDL_mixer backend on SDL's dummy audio driver: it opens, loads a shipped WAV and a shipped
// OGG and plays them (effects on channels, music on the music stream).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "support/EngineFixture.h"

namespace {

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

}  // namespace
