/*
 * Stands in for a device by bookkeeping alone. voices_ holds what has been started and not
 * stopped, and answers IsPlaying; played_ keeps a longer history with gain, start and end, from
 * which MixPeak renders a stretch after the fact. Nothing here ends a voice by itself: it stays
 * until Stop, Forget or Close. Record fills a separate list of actions that the playback calls do
 * not touch.
 */
#include "engine/audio/NullAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMix.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace ln {
namespace {

double Now() { return Engine::Exists() ? Time::unscaledTimeAsDouble() : 0.0; }

constexpr int kRate = 44100;

// A clip's samples as floats, mono at 44.1 kHz (stereo folded to the louder side), loaded once.
const std::vector<float>* Pcm(const AudioClip& clip) {
    // Keyed by path. A file that cannot be used is stored as an empty vector, so its warning comes
    // once and MixPeak skips it afterwards.
    static std::map<std::string, std::unique_ptr<std::vector<float>>> cache;
    auto it = cache.find(clip.path);
    if (it != cache.end()) return it->second.get();
    auto pcm = std::make_unique<std::vector<float>>();
    SDL_AudioSpec spec{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (SDL_LoadWAV(clip.path.c_str(), &spec, &buf, &len) && spec.format == AUDIO_S16LSB && spec.freq == kRate && spec.channels >= 1) {
        const auto* s = reinterpret_cast<const Sint16*>(buf);
        const std::size_t frames = len / (2u * spec.channels);
        pcm->resize(frames);
        for (std::size_t f = 0; f < frames; ++f) {
            float v = 0;
            for (int c = 0; c < spec.channels; ++c) {
                const float x = static_cast<float>(s[f * spec.channels + static_cast<std::size_t>(c)]) / 32768.0f;
                // Keeps the sign of the louder side: 0.2 and -0.6 fold to -0.6.
                if (std::abs(x) > std::abs(v)) v = x;
            }
            (*pcm)[f] = v;
        }
    } else {
        Log::Warning("audio meter: '" + clip.path + "' is not 16-bit PCM at 44.1 kHz; left out of the mix");
    }
    if (buf) SDL_FreeWAV(buf);
    return (cache[clip.path] = std::move(pcm)).get();
}

}  // namespace

// Searches from the newest play back. The pointer is good only until played_ next changes.
NullAudioBackend::Played* NullAudioBackend::FindPlayed(int id) {
    for (auto it = played_.rbegin(); it != played_.rend(); ++it)
        if (it->id == id) return &*it;
    return nullptr;
}

int NullAudioBackend::Play(const AudioClip& clip, float volume, float, bool loop) {
    // Music has one voice, as on the real mixer.
    if (clip.isMusic && musicVoice_) Stop(musicVoice_);
    const int id = nextId_++;
    voices_.push_back({id, &clip, false});
    if (clip.isMusic) musicVoice_ = id;
    // On reaching 512 entries the oldest 256 go at once, so the shifting is not paid on every
    // play.
    if (played_.size() >= kKeptVoices) played_.erase(played_.begin(), played_.begin() + static_cast<std::ptrdiff_t>(kKeptVoices / 2));
    played_.push_back({id, &clip, AudioMix::Gain(clip, volume), loop, Now()});
    return id;
}

void NullAudioBackend::Stop(int voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
    if (voice == musicVoice_) musicVoice_ = 0;
    // An end near 1e300 marks a voice not yet stopped. Only the first Stop sets the time; a later
    // Stop or Forget leaves it.
    if (Played* p = FindPlayed(voice); p && p->end > 1e299) p->end = Now();
}

NullAudioBackend::Peak NullAudioBackend::MixPeak(double from, double to) const {
    Peak peak;
    if (to <= from) return peak;
    const std::size_t frames = static_cast<std::size_t>(std::ceil((to - from) * kRate));
    std::vector<float> mix(frames, 0.0f);
    float music = 0;
    for (const Played& p : played_) {
        if (p.end <= from || p.start >= to) continue;
        const float g = p.gain * listenerVolume_;
        if (p.clip->isMusic) {
            // The largest gain is taken, not the sum, since one music voice plays at a time.
            music = std::max(music, g);  // (not decoded: its most)
            continue;
        }
        const std::vector<float>* pcm = Pcm(*p.clip);
        if (!pcm || pcm->empty()) continue;
        for (std::size_t f = 0; f < frames; ++f) {
            const double t = from + static_cast<double>(f) / kRate;
            if (t < p.start || t >= p.end) continue;
            // A voice started at 1.0 s is at sample 22050 when t is 1.5 s; a loop of 10000 samples
            // wraps that to 2050.
            std::size_t k = static_cast<std::size_t>((t - p.start) * kRate);
            if (k >= pcm->size()) {
                if (!p.loop) continue;
                k %= pcm->size();
            }
            mix[f] += (*pcm)[k] * g;
        }
    }
    // The music's worst moment meets every peak of the effects.
    for (float& v : mix) v = v >= 0 ? v + music : v - music;
    for (float v : mix) peak.beforeLimiter = std::max(peak.beforeLimiter, std::abs(v));
    Limiter limiter(static_cast<float>(kRate));
    limiter.Process(mix.data(), mix.size(), 1);
    for (float v : mix) peak.out = std::max(peak.out, std::abs(v));
    return peak;
}

void NullAudioBackend::Pause(int voice) {
    for (Voice& v : voices_)
        if (v.id == voice) v.paused = true;
}

void NullAudioBackend::Resume(int voice) {
    for (Voice& v : voices_)
        if (v.id == voice) v.paused = false;
}

void NullAudioBackend::Record(std::string_view action, std::string_view clip, std::string_view source, float volume,
                              double time) {
    if (count_ >= 2 * kKeptRecords) {
        // The oldest block moves behind the newest, to be written over.
        const auto keep = static_cast<std::ptrdiff_t>(kKeptRecords);
        // At 8192 records the newer 4096 move to the front and stay in order. The older ones land
        // behind them, where the next records overwrite them and reuse their strings.
        std::rotate(records_.begin(), records_.begin() + keep, records_.begin() + 2 * keep);
        count_ = kKeptRecords;
    }
    // Grows only while no old entry is left to reuse, as after ClearRecords or a rotation.
    if (count_ == records_.size()) records_.emplace_back();
    AudioRecord& r = records_[count_++];
    r.action.assign(action);
    r.clip.assign(clip);
    r.source.assign(source);
    r.volume = volume;
    r.time = time;
}

void NullAudioBackend::SetVolume(int voice, float volume) {
    if (Played* p = FindPlayed(voice)) p->gain = AudioMix::Gain(*p->clip, volume);
}

bool NullAudioBackend::IsPlaying(int voice) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice && !v.paused && !paused_; });
}

}  // namespace ln
