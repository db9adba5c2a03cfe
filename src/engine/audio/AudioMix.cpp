#include "engine/audio/AudioMix.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace ln {

AudioBus AudioMix::BusOf(const AudioClip& clip) {
    if (clip.isMusic) return AudioBus::Music;
    // The folder says it: audio/voice/... (either slash, as a path may come from any platform).
    const std::string& p = clip.path;
    if (p.find("/voice/") != std::string::npos || p.find("\\voice\\") != std::string::npos) return AudioBus::Voices;
    return AudioBus::Effects;
}

float AudioMix::BusGain(AudioBus bus) {
    switch (bus) {
        case AudioBus::Effects: return kEffectsGain;
        case AudioBus::Voices: return kVoicesGain;
        case AudioBus::Music: return kMusicGain;
    }
    return kEffectsGain;
}

float AudioMix::Gain(const AudioClip& clip, float volume) { return std::clamp(volume, 0.0f, 1.0f) * BusGain(BusOf(clip)); }

Limiter::Limiter(float sampleRate, float ceiling, float releaseSeconds) : ceiling_(ceiling) {
    // An exponential return: about 99 % of the way back to full gain after releaseSeconds.
    const float frames = std::max(1.0f, releaseSeconds * sampleRate);
    release_ = 1.0f - std::exp(std::log(0.01f) / frames);
}

void Limiter::Process(float* samples, std::size_t frames, int channels) {
    const std::size_t n = static_cast<std::size_t>(std::max(1, channels));
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * n;
        float peak = 0.0f;
        for (std::size_t c = 0; c < n; ++c) peak = std::max(peak, std::abs(frame[c]));
        // Attack at once, so no sample passes the ceiling; let go smoothly, so it does not pump.
        const float needed = peak > ceiling_ ? ceiling_ / peak : 1.0f;
        gain_ = needed < gain_ ? needed : gain_ + (std::min(1.0f, needed) - gain_) * release_;
        if (gain_ > needed) gain_ = needed;
        for (std::size_t c = 0; c < n; ++c) frame[c] *= gain_;
    }
}

}  // namespace ln
