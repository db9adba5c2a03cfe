/*
 * Plays music through SDL_mixer's own stream and mixes effects itself in the post-mix hook. Open
 * fixes the sample layout and installs the hook; Play loads a clip on first use and returns a
 * voice number, which the other calls use to reach either the music or an entry in voices_. The
 * calling thread edits voices_ and the listener state under mutex_, and the audio thread holds the
 * same mutex while Mix reads them, moves the positions on and updates the meter. Voices point
 * straight into chunk memory, which sets the order of the steps in Close.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace ln {
namespace {

// Maps 0..1 onto SDL_mixer's whole-number scale, whose top is 128: 0.5 gives 64, and anything
// above 1 stays at 128.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

bool MixerAudioBackend::Open(std::string& err) {
    if (open_) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            err = std::string("SDL audio: ") + SDL_GetError();
            return false;
        }
        // Remembers that the audio subsystem was started here, so Close and the failure paths quit
        // it only in that case.
        sdlAudio_ = true;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        err = std::string("Mix_OpenAudio: ") + Mix_GetError();
        Mix_Quit();
        if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlAudio_ = false;
        return false;
    }
    // The device may have been opened with another rate or channel count, so the values used from
    // here on are the ones it reports. The format has to match exactly, because Mix reads and
    // writes the buffer as 16-bit integers.
    int freq = 44100, channels = 2;
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&freq, &format, &channels);
    if (format != AUDIO_S16SYS || channels < 1) {
        err = "the audio device did not take 16-bit samples";
        Mix_CloseAudio();
        Mix_Quit();
        if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlAudio_ = false;
        return false;
    }
    rate_ = freq;
    channels_ = channels;
    // The effects are mixed here, not on SDL_mixer's channels.
    Mix_AllocateChannels(0);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Room for 8192 frames, which is 16384 floats in stereo. It is sized before the hook is
        // installed, so Mix never has to allocate on the audio thread.
        mix_.assign(static_cast<std::size_t>(8192 * channels_), 0.0f);
        limiter_ = Limiter(static_cast<float>(rate_));
        meter_ = {};
    }
    Mix_SetPostMix(&MixerAudioBackend::PostMix, this);
    open_ = true;
    return true;
}

void MixerAudioBackend::Close() {
    if (!open_) return;
    // The hook goes first, so no further mixing pass reaches this object while the rest is taken
    // down.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltMusic();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Voices hold bare pointers to chunk samples, so they are dropped before the clips release
        // their data.
        voices_.clear();
    }
    // Chunks and music must go before the device closes.
    AudioClip::ReleaseBackendData();
    Mix_CloseAudio();
    Mix_Quit();
    if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlAudio_ = false;
    open_ = false;
    musicVoice_ = 0;
}

bool MixerAudioBackend::Preload(const AudioClip& clip, std::string& err) {
    if (!open_) {
        err = "the mixer is not open";
        return false;
    }
    // Loaded data stays on the clip, so only the first successful call reads the file; a failed
    // load leaves it empty and is tried again next time.
    if (clip.backendData) return true;
    if (clip.isMusic) {
        Mix_Music* m = Mix_LoadMUS(clip.path.c_str());
        if (!m) {
            err = clip.path + ": " + Mix_GetError();
            return false;
        }
        // The pointer is untyped, so the deleter carries the matching SDL_mixer free call with it.
        clip.backendData = std::shared_ptr<void>(m, [](void* p) { Mix_FreeMusic(static_cast<Mix_Music*>(p)); });
    } else {
        Mix_Chunk* c = Mix_LoadWAV(clip.path.c_str());
        if (!c) {
            err = clip.path + ": " + Mix_GetError();
            return false;
        }
        clip.backendData = std::shared_ptr<void>(c, [](void* p) { Mix_FreeChunk(static_cast<Mix_Chunk*>(p)); });
    }
    return true;
}

void MixerAudioBackend::ApplyMusicVolume() {
    Mix_VolumeMusic(MixVolume(musicVolume_ * AudioMix::BusGain(AudioBus::Music) * listenerVolume_));
}

int MixerAudioBackend::Play(const AudioClip& clip, float volume, float, bool loop) {
    std::string err;
    if (!Preload(clip, err)) return 0;
    // Numbers start at 1, which leaves 0 free to mean that nothing was started.
    const int voice = nextVoice_++;
    if (clip.isMusic) {
        if (Mix_PlayMusic(static_cast<Mix_Music*>(clip.backendData.get()), loop ? -1 : 1) != 0) return 0;
        musicVoice_ = voice;
        musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
        ApplyMusicVolume();
        return voice;
    }
    const auto* chunk = static_cast<const Mix_Chunk*>(clip.backendData.get());
    Voice v;
    v.id = voice;
    v.data = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    // alen counts bytes. In stereo a frame takes 4 of them, so 176400 bytes are 44100 frames.
    v.frames = chunk->alen / (sizeof(std::int16_t) * static_cast<std::size_t>(channels_));
    // An effect keeps the bus gain it started with, whereas ApplyMusicVolume asks for the music's
    // bus gain each time.
    v.busGain = AudioMix::BusGain(AudioMix::BusOf(clip));
    v.volume = std::clamp(volume, 0.0f, 1.0f);
    v.loop = loop;
    if (v.frames == 0) return 0;
    std::lock_guard<std::mutex> lock(mutex_);
    // Mix only flags finished voices. They are erased here, when the next effect starts, which
    // keeps that work off the audio thread.
    std::erase_if(voices_, [](const Voice& o) { return o.ended; });
    voices_.push_back(v);
    return voice;
}

void MixerAudioBackend::Stop(int voice) {
    // musicVoice_ is 0 when there is no music, so the second test keeps voice 0 from matching it.
    if (voice == musicVoice_ && voice) {
        Mix_HaltMusic();
        musicVoice_ = 0;
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void MixerAudioBackend::Pause(int voice) {
    if (voice == musicVoice_ && voice) {
        Mix_PauseMusic();
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    for (Voice& v : voices_)
        if (v.id == voice) v.paused = true;
}

void MixerAudioBackend::Resume(int voice) {
    if (voice == musicVoice_ && voice) {
        Mix_ResumeMusic();
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    for (Voice& v : voices_)
        if (v.id == voice) v.paused = false;
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    if (voice == musicVoice_ && voice) {
        musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
        ApplyMusicVolume();
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    for (Voice& v : voices_)
        if (v.id == voice) v.volume = std::clamp(volume, 0.0f, 1.0f);
}

bool MixerAudioBackend::IsPlaying(int voice) const {
    if (!open_ || voice == 0) return false;
    // SDL_mixer still reports paused music as playing, so the pause is asked for separately.
    if (voice == musicVoice_) return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
    std::lock_guard<std::mutex> lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.id == voice && !v.ended && !v.paused && !listenerPaused_; });
}

std::size_t MixerAudioBackend::voiceCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.ended; }));
}

void MixerAudioBackend::SetListenerVolume(float volume) {
    {
        // The lock ends before SDL_mixer is called. The hook runs under SDL's audio lock and then
        // takes mutex_; holding mutex_ while a mixer call waits for the audio lock could deadlock.
        // SetListenerPause keeps the same order.
        std::lock_guard<std::mutex> lock(mutex_);
        listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
    }
    ApplyMusicVolume();
}

void MixerAudioBackend::SetListenerPause(bool paused) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        listenerPaused_ = paused;
    }
    if (paused) Mix_PauseMusic();
    else Mix_ResumeMusic();
}

MixMeter MixerAudioBackend::meter() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return meter_;
}

void MixerAudioBackend::ResetMeter() {
    std::lock_guard<std::mutex> lock(mutex_);
    meter_ = {};
}

void MixerAudioBackend::PostMix(void* self, std::uint8_t* stream, int len) {
    if (!self || !stream || len <= 0) return;
    auto* b = static_cast<MixerAudioBackend*>(self);
    // len is in bytes: 4096 of them in stereo make 1024 frames.
    const std::size_t frames = static_cast<std::size_t>(len) / (sizeof(std::int16_t) * static_cast<std::size_t>(b->channels_));
    b->Mix(reinterpret_cast<std::int16_t*>(stream), frames);
}

void MixerAudioBackend::Mix(std::int16_t* out, std::size_t frames) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::size_t ch = static_cast<std::size_t>(channels_);
    // SDL asks for the size it was opened with; a larger request is mixed block by block.
    const std::size_t block = mix_.size() / ch;
    // With 8192-frame blocks, a request for 20000 frames runs as 8192, 8192 and 3616.
    for (std::size_t done = 0; done < frames; done += block) {
        const std::size_t n = std::min(block, frames - done);
        std::int16_t* o = out + done * ch;
        // The music SDL_mixer streamed into the buffer comes first.
        for (std::size_t i = 0; i < n * ch; ++i) mix_[i] = static_cast<float>(o[i]) / 32768.0f;
        if (!listenerPaused_) {
            for (Voice& v : voices_) {
                if (v.paused || v.ended) continue;
                const float g = v.busGain * v.volume * listenerVolume_;
                for (std::size_t f = 0; f < n; ++f) {
                    // Tested before the read, so a loop wraps inside a block: a clip of 1000
                    // frames plays frame 999 and then frame 0 with no gap.
                    if (v.pos >= v.frames) {
                        if (!v.loop) {
                            v.ended = true;
                            break;
                        }
                        v.pos = 0;
                    }
                    const std::int16_t* s = v.data + v.pos * ch;
                    for (std::size_t c = 0; c < ch; ++c) mix_[f * ch + c] += static_cast<float>(s[c]) / 32768.0f * g;
                    ++v.pos;
                }
                // Catches a clip whose last frame fell on the end of the block, which would
                // otherwise count as playing until the next pass.
                if (!v.loop && v.pos >= v.frames) v.ended = true;
            }
        }
        for (std::size_t i = 0; i < n * ch; ++i) meter_.peakBeforeLimiter = std::max(meter_.peakBeforeLimiter, std::abs(mix_[i]));
        limiter_.Process(mix_.data(), n, channels_);
        for (std::size_t i = 0; i < n * ch; ++i) {
            // 1.0 becomes 32767, the highest 16-bit value; the clamp keeps anything beyond the
            // range from wrapping to the opposite sign.
            const long s = std::lround(mix_[i] * 32767.0f);
            const std::int16_t q = static_cast<std::int16_t>(std::clamp(s, -32768L, 32767L));
            if (q >= 32767 || q <= -32768) ++meter_.fullScaleSamples;
            meter_.peakOut = std::max(meter_.peakOut, std::abs(static_cast<float>(q)) / 32767.0f);
            o[i] = q;
        }
        meter_.frames += n;
    }
}

}  // namespace ln
