// Audio on the null backend: the record of a scripted series of actions, clip ends and loops on
// real time, the listener, the music channel, activation, clip headers and the clip codec.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioCodec.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/data/Assets.h"
#include "support/EngineFixture.h"

namespace {

using ln::AudioClip;
using ln::AudioSource;

// Puts each test on the null backend with the shipped clips and a neutral listener. The listener's
// pause and volume are static and outlive a test, so they are reset on both sides of it. The
// records are cleared last in SetUp, because tests compare them from index 0 and setting the
// listener can itself add records.
class AudioTest : public lntest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ln::Assets::SetRoot(LN_SOURCE_ASSETS);
        ln::Audio::Init(ln::Audio::Backend::Null);
        ln::AudioListener::SetPause(false);
        ln::AudioListener::SetVolume(1.0f);
        ln::Audio::ClearRecords();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ln::AudioListener::SetPause(false);
        ln::AudioListener::SetVolume(1.0f);
    }
    // playOnAwake is off so that the records hold only what the test itself asks for. A clip name
    // that isn't found leaves the clip null.
    static AudioSource* Source(const char* name, const char* clip) {
        auto* s = ln::GameObject::Create(name)->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = AudioClip::Find(clip);
        return s;
    }
};

TEST_F(AudioTest, TheNullBackendRecordsAScriptedSeriesInOrder) {
    std::vector<nlohmann::json> events;
    // Takes every engine event, unfiltered, so the size check further down also fails if anything
    // other than audio raises an event during the script.
    const int listener = ln::EngineEvents::AddListener([&](const nlohmann::json& e) { events.push_back(e); });
    AudioSource* jump = Source("AudioSource_Jump", "jump_1");
    AudioSource* theme = Source("AudioSource_themeMusic", "theme_truc");
    AudioSource* other = Source("AudioSource_Boss", "theme_hell");

    jump->Play();
    Frames(6);  // 0.1 s
    jump->PlayOneShot(AudioClip::Find("coin_1"), 0.5f);
    jump->SetVolume(0.5f);
    jump->clip = AudioClip::Find("jump_2");
    // Replacing a source's own clip records just the new play, with no stop for jump_1. The music
    // channel below behaves differently: there the displaced theme gets a stop record, and it
    // comes after the play of the newcomer.
    jump->Play();  // replaces jump_1
    jump->Pause();
    jump->UnPause();
    jump->SetMute(true);
    jump->Stop();
    theme->Play();
    ln::AudioListener::SetVolume(0.25f);
    other->Play();  // takes the music channel from the theme
    ln::AudioListener::SetPause(true);
    // Removed before the first ASSERT, which may leave the test early while the lambda still
    // refers to the local event list.
    ln::EngineEvents::RemoveListener(listener);

    struct Row {
        const char* action;
        const char* clip;
        const char* source;
        float volume;
    };
    // The volume column is the source's own level: theme_hell plays at 1.0 although the listener
    // is already at 0.25. Muting shows as 0 and lasts into the stop that follows. The two listener
    // rows have no clip or source and carry the listener's volume, so the pause row repeats 0.25.
    const Row expected[] = {
        {"play", "jump_1", "AudioSource_Jump", 1.0f},
        {"playOneShot", "coin_1", "AudioSource_Jump", 0.5f},
        {"volume", "jump_1", "AudioSource_Jump", 0.5f},
        {"play", "jump_2", "AudioSource_Jump", 0.5f},
        {"pause", "jump_2", "AudioSource_Jump", 0.5f},
        {"unpause", "jump_2", "AudioSource_Jump", 0.5f},
        {"mute", "jump_2", "AudioSource_Jump", 0.0f},
        {"stop", "jump_2", "AudioSource_Jump", 0.0f},
        {"play", "theme_truc", "AudioSource_themeMusic", 1.0f},
        {"listenerVolume", "", "", 0.25f},
        {"play", "theme_hell", "AudioSource_Boss", 1.0f},
        {"stop", "theme_truc", "AudioSource_themeMusic", 1.0f},
        {"listenerPause", "", "", 0.25f},
    };
    const auto& rec = ln::Audio::records();
    // Both sizes must match before the loop, which uses one index for the records, the events and
    // the expected rows.
    ASSERT_EQ(rec.size(), std::size(expected));
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < rec.size(); ++i) {
        EXPECT_EQ(rec[i].action, expected[i].action) << i;
        EXPECT_EQ(rec[i].clip, expected[i].clip) << i;
        EXPECT_EQ(rec[i].source, expected[i].source) << i;
        EXPECT_FLOAT_EQ(rec[i].volume, expected[i].volume) << i;
        EXPECT_EQ(events[i]["event"], "audio");
        EXPECT_EQ(events[i]["action"], expected[i].action);
        // The empty default lets a listener event leave out the key and still match its empty
        // column.
        EXPECT_EQ(events[i].value("clip", ""), expected[i].clip);
        EXPECT_EQ(events[i].value("source", ""), expected[i].source);
    }
    EXPECT_DOUBLE_EQ(rec[0].time, 0.0);
    // Six frames of 1/60 s make 0.1 s.
    EXPECT_NEAR(rec[1].time, 0.1, 1e-9) << "time of the action on the real-time clock";
    EXPECT_FALSE(theme->isPlaying());
    EXPECT_TRUE(other->isPlaying());
}

TEST_F(AudioTest, AHeadlessRunKeepsOnlyTheNewestRecords) {
    // Hours of play headless would otherwise hold every cue ever played.
    AudioSource* jump = Source("AudioSource_Jump", "jump_1");
    const std::size_t keep = ln::NullAudioBackend::kKeptRecords;
    // The volume serves as a tag for the record's position. If 1000 records were kept, the last i
    // would be 5006 and its volume 0.06, which is what the final check computes again.
    for (std::size_t i = 0; i < 5 * keep + 7; ++i) jump->PlayOneShot(jump->clip, static_cast<float>(i % 100) / 100.0f);
    const auto& rec = ln::Audio::records();
    // A range rather than an exact count, so the backend may let the list grow and trim it in
    // batches, as long as it stays below twice the kept number.
    EXPECT_GE(rec.size(), keep);
    EXPECT_LT(rec.size(), 2 * keep);
    EXPECT_EQ(rec.back().action, "playOneShot");
    EXPECT_FLOAT_EQ(rec.back().volume, static_cast<float>((5 * keep + 6) % 100) / 100.0f) << "the newest record is last";
}

TEST_F(AudioTest, ClipsEndOnRealTimeLoopsGoOnAndTheListenerPauseHoldsThem) {
    AudioSource* once = Source("once", "jump_1");  // 0.28 s
    AudioSource* looped = Source("looped", "jump_1");
    looped->loop = true;
    once->Play();
    looped->Play();
    ln::Time::SetTimeScale(0.0f);  // the pause panel: sound keeps its pace
    Seconds(0.2);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_NEAR(once->time(), 0.2f, 0.02f);
    ln::AudioListener::SetPause(true);
    // Only about 0.08 s of the clip is left, so a full second would end it if its clock were still
    // running.
    Seconds(1.0);
    EXPECT_TRUE(once->isPlaying()) << "the listener pause stands every clock";
    ln::AudioListener::SetPause(false);
    // Played time is now about 0.4 s. That is past the 0.28 s of the single clip, while the looped
    // one has wrapped round to about 0.12 s.
    Seconds(0.2);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_LT(looped->time(), 0.28f);
    once->Pause();  // nothing to pause once ended
    // The listener pause above is recorded under its own action name, so it doesn't add to this
    // count.
    EXPECT_EQ(std::count_if(ln::Audio::records().begin(), ln::Audio::records().end(),
                            [](const ln::AudioRecord& r) { return r.action == "pause"; }),
              0);
}

TEST_F(AudioTest, ActivationPlaysOnAwakeAndDeactivationStops) {
    ln::Log::Capture log;
    ln::GameObject* go = ln::GameObject::Create("AudioSource_Wall");
    // Deactivated before the source is added, so playOnAwake can't act until the clip and loop are
    // set.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = AudioClip::Find("wallslide_loop");
    s->loop = true;
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log.Contains("cannot play a disabled audio source ('AudioSource_Wall'"));
    go->SetActive(true);  // playOnAwake
    EXPECT_TRUE(s->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    const auto& rec = ln::Audio::records();
    // Exactly two records: the refused Play left a log line but no record.
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(rec[0].action, "play");
    EXPECT_EQ(rec[1].action, "stop");
    s->PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains("PlayOneShot on 'AudioSource_Wall' was called with no clip"));
}

TEST_F(AudioTest, ClipHeadersAndTheClipCodec) {
    const AudioClip* wav = AudioClip::Find("jump_1");
    ASSERT_NE(wav, nullptr);
    EXPECT_NEAR(wav->length, 0.28f, 0.001f);
    EXPECT_EQ(wav->frequency, 44100);
    EXPECT_EQ(wav->channels, 1);
    EXPECT_FALSE(wav->isMusic);
    const AudioClip* ogg = AudioClip::Find("theme_truc");
    ASSERT_NE(ogg, nullptr);
    EXPECT_TRUE(ogg->isMusic);
    EXPECT_EQ(ogg->channels, 2);
    EXPECT_GT(ogg->length, 5.0f);
    EXPECT_EQ(AudioClip::Find("voice_jump_1")->path.find("/audio/voice/") != std::string::npos, true);
    ln::Log::Capture log;
    EXPECT_EQ(AudioClip::Find("jupm_1"), nullptr);
    EXPECT_TRUE(log.Contains("audio clip 'jupm_1' not found"));

    // Lists of clips in data, as the game's clip lists are written.
    using Codec = ln::FieldCodec<std::vector<const AudioClip*>>;
    std::vector<const AudioClip*> list;
    ln::FieldContext ctx;
    std::string err;
    // A null in the data keeps its place in the list as a null clip, and encoding writes it back
    // as null, so positions survive the round trip.
    ASSERT_TRUE(Codec::Decode(nlohmann::json::parse(R"(["footstep_1", "footstep_2", null])"), list, ctx, err)) << err;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1]->name, "footstep_2");
    EXPECT_EQ(list[2], nullptr);
    EXPECT_EQ(Codec::Encode(list), nlohmann::json::parse(R"(["footstep_1", "footstep_2", null])"));
    // Unlike null, an unknown name fails the decode, and the error gives the zero-based index of
    // the item.
    EXPECT_FALSE(Codec::Decode(nlohmann::json::parse(R"(["footstep_9"])"), list, ctx, err));
    EXPECT_NE(err.find("item 0: unknown audio clip 'footstep_9'"), std::string::npos) << err;
    EXPECT_EQ(AudioSource::StaticType().FindField("clip")->typeName, "AudioClip");
}

}  // namespace
