// The SDL_mixer backend: Mix_OpenAudio at 44.1 kHz stereo. SDL_mixer decodes the clips (effects,
// WAV or OGG outside audio/music/, once into chunks in the device's format) and streams the music
// (its single music stream). The effects are mixed here, in float, at the end of each of SDL's
// mixing passes (SDL_mixer's post-mix hook): every playing effect adds its samples times its gain
// (AudioMix: the source volume, its bus, the listener volume) onto the music already in the
// buffer, and the sum goes through the master limiter before it is written back, so a crowded
// moment ducks instead of clipping. The voices are any number (a vector shared with the audio
// thread under a lock held for a copy-free pass of the mix).
//
// The meter counts what went out since the device opened: the loudest sample before and after
// the limiter, and how many left at full scale (none, with the limiter in place).
// Pitch is not supported: clips always play at their own pitch.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMix.h"

namespace ln {

struct MixMeter {
    float peakBeforeLimiter = 0;  // 0..: above 1 would have clipped
    float peakOut = 0;            // 0..1
    std::uint64_t fullScaleSamples = 0;  // written at the rail (clipped)
    std::uint64_t frames = 0;
};

class MixerAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "mixer"; }
    bool Open(std::string& err) override;
    void Close() override;
    int Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void Forget(int voice) override { Stop(voice); }
    void SetListenerVolume(float volume) override;
    void SetListenerPause(bool paused) override;
    bool Preload(const AudioClip& clip, std::string& err) override;

    MixMeter meter() const;
    void ResetMeter();
    // Effects playing now (not ended), for tests.
    std::size_t voiceCount() const;

private:
    struct Voice {
        int id = 0;
        const std::int16_t* data = nullptr;  // the chunk, interleaved in the device's channels
        std::size_t frames = 0;
        std::size_t pos = 0;
        float busGain = 1.0f;
        float volume = 1.0f;
        bool loop = false;
        bool paused = false;
        bool ended = false;
    };
    static void PostMix(void* self, std::uint8_t* stream, int len);
    void Mix(std::int16_t* out, std::size_t frames);
    void ApplyMusicVolume();

    bool open_ = false;
    bool sdlAudio_ = false;
    int channels_ = 2;
    int rate_ = 44100;
    int nextVoice_ = 1;
    int musicVoice_ = 0;
    float musicVolume_ = 1.0f;

    mutable std::mutex mutex_;  // guards what the audio thread reads below
    std::vector<Voice> voices_;
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
    std::vector<float> mix_;  // the audio thread's own buffer
    Limiter limiter_;
    MixMeter meter_;
};

}  // namespace ln
