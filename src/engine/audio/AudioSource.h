// Plays audio clips on its object. One main clip at a time (Play replaces what was playing) plus
// any number of overlapping one-shots. A source plays while its object is active and the source
// enabled: deactivating or disabling it stops it, and with playOnAwake it plays its clip each time
// it becomes active. Time runs in real time (the time scale does not slow sound) and stands while
// AudioListener::pause is set.
//
// The music channel: a clip under audio/music/ (a "theme_*" clip) plays on the single music
// channel, streamed. Starting music on one source stops the music of any other source; effects
// play on channels of their own and never cut the music.
#pragma once

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace ln {

class AudioSource : public Component {
    LN_TYPE(AudioSource, Component)

public:
    AudioSource();
    ~AudioSource() override;

    const AudioClip* clip = nullptr;  // what Play plays
    bool loop = false;                // read by Play: a change applies from the next Play
    bool playOnAwake = true;

    // 0..1 (clamped); applies at once to what is playing.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // Playback rate (1 normal); the clock follows it. SDL_mixer plays every clip at rate 1.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // Plays clip from its start, replacing the main clip if one plays. Nothing without a clip;
    // a warning on an inactive or disabled source.
    void Play();
    // Stops the main clip and the one-shots.
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip over whatever plays, at volume × volumeScale, to its end (never looped).
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);

    // The main clip is playing (not paused, not at its end).
    bool isPlaying() const { return voice_ != 0 && !paused_; }
    // Seconds into the main clip.
    float time() const { return time_; }
    // The clip the main voice plays (null when stopped).
    const AudioClip* playingClip() const { return voice_ ? playing_ : nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct OneShot {
        int voice = 0;
        float left = 0.0f;  // seconds of clip still to play
    };

    void Advance(float dt);
    void Repause();
    void MusicTakenOver();
    float effectiveVolume() const { return mute_ ? 0.0f : volume_; }

    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool mute_ = false;
    int voice_ = 0;
    const AudioClip* playing_ = nullptr;
    bool paused_ = false;
    bool playingLoop_ = false;
    float time_ = 0.0f;
    std::array<OneShot, 8> shots_{};  // a ninth overlapping one-shot replaces the oldest
    int shotCount_ = 0;
    std::size_t tickIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace ln
