// What plays the sound: the audio front end (AudioSource, AudioListener) drives one backend
// through voices (one playing clip each). Game code never sees this.
#pragma once

#include <string>
#include <string_view>

namespace ln {

class AudioClip;

// One recorded audio action (the null backend keeps them; each is also an engine event).
struct AudioRecord {
    std::string action;  // "play", "playOneShot", "stop", "pause", "unpause", "volume", "listenerVolume", "listenerPause", "listenerUnpause"
    std::string clip;    // empty for listener actions
    std::string source;  // the source object's name; empty for listener actions
    float volume = 0.0f; // the source's effective volume (listener actions: the listener volume)
    double time = 0.0;   // engine real time (unscaled seconds) when it happened
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    virtual bool Open(std::string& err) = 0;
    virtual void Close() = 0;

    // Starts a clip; returns a voice id (> 0), or 0 when it cannot play. Music clips take the
    // single music voice, replacing what it played. volume 0..1 before the listener volume.
    virtual int Play(const AudioClip& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // Whether the backend itself still plays the voice (a natural end is noticed by the front end's
    // clock; this is the backend's own view).
    virtual bool IsPlaying(int voice) const = 0;
    // The voice ended by itself: forget it without an action.
    virtual void Forget(int voice) { (void)voice; }
    virtual void SetListenerVolume(float volume) = 0;
    virtual void SetListenerPause(bool paused) = 0;
    // Loads the clip's data now (the first play does it otherwise); false with err when it fails.
    virtual bool Preload(const AudioClip& clip, std::string& err) = 0;

    // The null backend records; others ignore this.
    virtual bool recording() const { return false; }
    virtual void Record(std::string_view action, std::string_view clip, std::string_view source, float volume, double time) {
        (void)action, (void)clip, (void)source, (void)volume, (void)time;
    }
};

}  // namespace ln
