// How the voices add up to what the speakers get, the same on every backend, so what the null
// backend measures is what the mixer plays.
//
// Every clip goes out on a bus by its folder: music (audio/music/), voices (audio/voice/) and
// effects (the rest). A voice's gain is its source's volume times its bus's gain; the listener
// volume scales everything. The buses sit below full scale so that a few loud cues at once still
// fit, and the sum of every voice (music included) goes through one master limiter: a peak
// limiter with an instant attack and a smooth release, whose output never goes past the ceiling
// (-1 dBFS). A fight with every cue at once ducks for a moment instead of clipping.
#pragma once

#include <cstddef>

namespace ln {

class AudioClip;

enum class AudioBus { Effects = 0, Voices = 1, Music = 2 };

namespace AudioMix {

inline constexpr float kEffectsGain = 0.7f;
inline constexpr float kVoicesGain = 0.8f;
inline constexpr float kMusicGain = 0.5f;
inline constexpr float kCeiling = 0.891f;        // -1 dBFS
inline constexpr float kReleaseSeconds = 0.15f;  // back to full gain after a loud moment

AudioBus BusOf(const AudioClip& clip);
float BusGain(AudioBus bus);
// The gain a clip plays with at a source volume (0..1, clamped), before the listener volume.
float Gain(const AudioClip& clip, float volume);

}  // namespace AudioMix

// The master limiter over interleaved float frames (any channel count, channels linked so the
// stereo image stays). Keeps its gain between calls: feed it the stream block after block.
class Limiter {
public:
    explicit Limiter(float sampleRate = 44100.0f, float ceiling = AudioMix::kCeiling,
                     float releaseSeconds = AudioMix::kReleaseSeconds);
    // Limits `frames` frames of `channels` samples in place.
    void Process(float* samples, std::size_t frames, int channels);
    float gain() const { return gain_; }
    float ceiling() const { return ceiling_; }
    void Reset() { gain_ = 1.0f; }

private:
    float ceiling_;
    float release_;  // per frame: the share of the way back to full gain
    float gain_ = 1.0f;
};

}  // namespace ln
