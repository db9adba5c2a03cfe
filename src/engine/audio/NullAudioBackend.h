// The silent backend, used headless, in tests and whenever no other backend was opened: it plays
// nothing and records every action (play, one-shot, stop, pause, unpause, volume changes, listener
// changes) in order, with the clip, the source object's name, the effective volume and the time.
// A long headless run plays sounds for hours, so only the newest records are kept: at least
// kKeptRecords of them, older ones dropped in whole blocks so the list never grows past twice that.
// Dropped records are reused in place (their strings keep their storage), so recording allocates
// nothing once the list has filled.
//
// It also keeps what the mixer would have mixed: each voice with its gain (AudioMix, the same
// math as the mixer's), when it started and when it stopped, so a test can render a stretch of
// the mix (MixPeak) and measure it before and after the master limiter. Effects and voices are
// rendered from their WAV files; music (Ogg Vorbis, which this backend does not decode) counts
// at full scale times its gain, the most it could add.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace ln {

class NullAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    bool Open(std::string&) override { return true; }
    void Close() override { voices_.clear(); }
    int Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void Forget(int voice) override { Stop(voice); }
    void SetListenerVolume(float volume) override { listenerVolume_ = volume; }
    void SetListenerPause(bool paused) override { paused_ = paused; }
    bool Preload(const AudioClip&, std::string&) override { return true; }

    static constexpr std::size_t kKeptRecords = 4096;

    bool recording() const override { return true; }

    struct Peak {
        float beforeLimiter = 0;  // the plain sum of the voices: above 1 would clip
        float out = 0;            // after the master limiter
    };
    // The mix between two engine real times (seconds), at 44.1 kHz mono, of the voices started
    // since the backend opened (the newest kKeptVoices).
    Peak MixPeak(double from, double to) const;
    static constexpr std::size_t kKeptVoices = 512;
    void Record(std::string_view action, std::string_view clip, std::string_view source, float volume, double time) override;
    std::span<const AudioRecord> records() const { return {records_.data(), count_}; }
    void ClearRecords() { count_ = 0; }

private:
    struct Voice {
        int id = 0;
        const AudioClip* clip = nullptr;
        bool paused = false;
    };
    struct Played {
        int id = 0;
        const AudioClip* clip = nullptr;
        float gain = 0;
        bool loop = false;
        double start = 0, end = 1e300;  // engine real time
    };
    Played* FindPlayed(int id);
    std::vector<Voice> voices_;
    std::vector<Played> played_;  // the newest kKeptVoices plays
    float listenerVolume_ = 1.0f;
    std::vector<AudioRecord> records_;  // the first count_ are the records, oldest first
    std::size_t count_ = 0;
    int nextId_ = 1;
    int musicVoice_ = 0;
    bool paused_ = false;
};

}  // namespace ln
