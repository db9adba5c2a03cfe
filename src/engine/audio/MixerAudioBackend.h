// The SDL_mixer backend: Mix_OpenAudio at 44.1 kHz stereo; effects (WAV, or OGG outside
// audio/music/) are decoded into chunks and play on mixer channels, allocated on demand (16 at
// first, doubling when all are busy); music clips stream through SDL_mixer's single music stream.
// The listener volume is the mixer's master volume (and scales the music volume). Pitch is not
// supported by SDL_mixer: clips always play at their own pitch.
#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace ln {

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
    void SetListenerVolume(float volume) override;
    void SetListenerPause(bool paused) override;
    bool Preload(const AudioClip& clip, std::string& err) override;

private:
    int ChannelOf(int voice) const;
    void ApplyMusicVolume();

    bool open_ = false;
    bool sdlAudio_ = false;
    std::vector<int> channelVoice_;  // voice id playing on each channel (0: none)
    int nextVoice_ = 1;
    int musicVoice_ = 0;
    float musicVolume_ = 1.0f;
    float listenerVolume_ = 1.0f;
};

}  // namespace ln
