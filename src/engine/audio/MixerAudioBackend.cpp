#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace ln {
namespace {

constexpr int kFirstChannels = 16;

int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

bool MixerAudioBackend::Open(std::string& err) {
    if (open_) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            err = std::string("SDL audio: ") + SDL_GetError();
            return false;
        }
        sdlAudio_ = true;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        err = std::string("Mix_OpenAudio: ") + Mix_GetError();
        Mix_Quit();
        if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlAudio_ = false;
        return false;
    }
    channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
    open_ = true;
    return true;
}

void MixerAudioBackend::Close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Chunks and music must go before the device closes.
    AudioClip::ReleaseBackendData();
    Mix_CloseAudio();
    Mix_Quit();
    if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlAudio_ = false;
    open_ = false;
    channelVoice_.clear();
    musicVoice_ = 0;
}

bool MixerAudioBackend::Preload(const AudioClip& clip, std::string& err) {
    if (!open_) {
        err = "the mixer is not open";
        return false;
    }
    if (clip.backendData) return true;
    if (clip.isMusic) {
        Mix_Music* m = Mix_LoadMUS(clip.path.c_str());
        if (!m) {
            err = clip.path + ": " + Mix_GetError();
            return false;
        }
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

int MixerAudioBackend::ChannelOf(int voice) const {
    for (std::size_t i = 0; i < channelVoice_.size(); ++i)
        if (channelVoice_[i] == voice) return static_cast<int>(i);
    return -1;
}

void MixerAudioBackend::ApplyMusicVolume() { Mix_VolumeMusic(MixVolume(musicVolume_ * listenerVolume_)); }

int MixerAudioBackend::Play(const AudioClip& clip, float volume, float, bool loop) {
    std::string err;
    if (!Preload(clip, err)) return 0;
    const int voice = nextVoice_++;
    if (clip.isMusic) {
        if (Mix_PlayMusic(static_cast<Mix_Music*>(clip.backendData.get()), loop ? -1 : 1) != 0) return 0;
        musicVoice_ = voice;
        musicVolume_ = volume;
        ApplyMusicVolume();
        return voice;
    }
    auto* chunk = static_cast<Mix_Chunk*>(clip.backendData.get());
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0) {
        // Every channel is busy: allocate more and try again.
        const int more = Mix_AllocateChannels(static_cast<int>(channelVoice_.size()) * 2);
        channelVoice_.resize(static_cast<std::size_t>(more), 0);
        ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (ch < 0) return 0;
    }
    Mix_Volume(ch, MixVolume(volume));
    channelVoice_[static_cast<std::size_t>(ch)] = voice;
    return voice;
}

void MixerAudioBackend::Stop(int voice) {
    if (voice == musicVoice_ && voice) {
        Mix_HaltMusic();
        musicVoice_ = 0;
        return;
    }
    const int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channelVoice_[static_cast<std::size_t>(ch)] = 0;
}

void MixerAudioBackend::Pause(int voice) {
    if (voice == musicVoice_ && voice) Mix_PauseMusic();
    else if (const int ch = ChannelOf(voice); ch >= 0) Mix_Pause(ch);
}

void MixerAudioBackend::Resume(int voice) {
    if (voice == musicVoice_ && voice) Mix_ResumeMusic();
    else if (const int ch = ChannelOf(voice); ch >= 0) Mix_Resume(ch);
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    if (voice == musicVoice_ && voice) {
        musicVolume_ = volume;
        ApplyMusicVolume();
    } else if (const int ch = ChannelOf(voice); ch >= 0) {
        Mix_Volume(ch, MixVolume(volume));
    }
}

bool MixerAudioBackend::IsPlaying(int voice) const {
    if (!open_ || voice == 0) return false;
    if (voice == musicVoice_) return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
    const int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0 && Mix_Paused(ch) == 0;
}

void MixerAudioBackend::SetListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Mix_MasterVolume(MixVolume(listenerVolume_));
    ApplyMusicVolume();
}

void MixerAudioBackend::SetListenerPause(bool paused) {
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace ln
