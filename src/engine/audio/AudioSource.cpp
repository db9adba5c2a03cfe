/*
 * Plays clips for a game object through backend voices: one main voice that can loop and be
 * paused, and a bounded list of one-shots. Advance moves the source's own clock, which decides
 * when a sound has ended, and the backend is then told to forget the voice. A voice id of 0 means
 * that the main voice is idle. AudioSystem is told when the source is enabled or disabled and when
 * it takes or gives up the music.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioCodec.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace ln {

LN_DEFINE_TYPE(AudioSource)
void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    // Volume, pitch and mute are registered with their setters, which clamp the value or pass it
    // on to a playing voice. The plain fields clip and loop are read when Play starts.
    t.Field("clip", &AudioSource::clip)
        .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
        .Property("mute", &AudioSource::mute, &AudioSource::SetMute)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake);
}

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    if (voice_) Audio::backend().Stop(voice_);
    for (int i = 0; i < shotCount_; ++i) Audio::backend().Stop(shots_[static_cast<std::size_t>(i)].voice);
    // The engine may already be gone when the last sources are destroyed.
    if (Engine::Exists())
        if (auto* s = Engine::Get().FindSystem<AudioSystem>()) s->Remove(*this);
}

void AudioSource::SetVolume(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == volume_) return;
    volume_ = v;
    // Only the main voice follows; one-shots already running are left as they are.
    if (voice_) Audio::backend().SetVolume(voice_, effectiveVolume());
    Audio::Note("volume", clip ? clip->name : std::string(), gameObject().name, effectiveVolume());
}

void AudioSource::SetPitch(float p) { pitch_ = std::max(p, 0.0f); }

void AudioSource::SetMute(bool m) {
    if (m == mute_) return;
    mute_ = m;
    if (voice_) Audio::backend().SetVolume(voice_, effectiveVolume());
    for (int i = 0; i < shotCount_; ++i) Audio::backend().SetVolume(shots_[static_cast<std::size_t>(i)].voice, effectiveVolume());
    Audio::Note(m ? "mute" : "unmute", clip ? clip->name : std::string(), gameObject().name, effectiveVolume());
}

void AudioSource::Play() {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("cannot play a disabled audio source ('" + gameObject().name + "', clip " + clip->name + ")");
        return;
    }
    AudioBackend& b = Audio::backend();
    if (voice_) b.Stop(voice_);
    voice_ = b.Play(*clip, effectiveVolume(), pitch_, loop);
    // Clip and loop are remembered as they were at the start, so changing the fields during
    // playback does not disturb the clock in Advance or the name reported at the end.
    playing_ = clip;
    paused_ = false;
    playingLoop_ = loop;
    time_ = 0.0f;
    // The listener's pause was sent before this voice existed, so the new voice is paused here.
    if (voice_ && AudioListener::pause()) b.Pause(voice_);
    Audio::Note("play", clip->name, gameObject().name, effectiveVolume());
    if (clip->isMusic && voice_) Engine::Get().System<AudioSystem>().TakeMusic(*this);
}

void AudioSource::MusicTakenOver() {
    // The backend has already replaced this source's music with another source's.
    if (!voice_ || !playing_ || !playing_->isMusic) return;
    // Only the id is dropped. The single music voice now carries another source's clip, and a Stop
    // here could silence it.
    voice_ = 0;
    paused_ = false;
    Audio::Note("stop", playing_->name, gameObject().name, effectiveVolume());
}

void AudioSource::Stop() {
    // Noted before the voices are cleared, so stopping an idle source reports nothing.
    const bool any = voice_ != 0 || shotCount_ > 0;
    AudioBackend& b = Audio::backend();
    if (voice_) b.Stop(voice_);
    for (int i = 0; i < shotCount_; ++i) b.Stop(shots_[static_cast<std::size_t>(i)].voice);
    shotCount_ = 0;
    // Must be read while voice_ is still set. If only one-shots were running, the clip field gives
    // the name.
    const AudioClip* was = voice_ ? playing_ : clip;
    voice_ = 0;
    paused_ = false;
    time_ = 0.0f;
    if (Engine::Exists())
        if (auto* s = Engine::Get().FindSystem<AudioSystem>()) s->ReleaseMusic(*this);
    if (any) Audio::Note("stop", was ? was->name : std::string(), gameObject().name, effectiveVolume());
}

void AudioSource::Pause() {
    if (!voice_ || paused_) return;
    paused_ = true;
    AudioBackend& b = Audio::backend();
    b.Pause(voice_);
    for (int i = 0; i < shotCount_; ++i) b.Pause(shots_[static_cast<std::size_t>(i)].voice);
    // Play sets playing_ together with voice_, so a non-zero voice has a clip to name.
    Audio::Note("pause", playing_->name, gameObject().name, effectiveVolume());
}

void AudioSource::UnPause() {
    if (!voice_ || !paused_) return;
    paused_ = false;
    AudioBackend& b = Audio::backend();
    // Under a paused listener only the flag changes. The voices then start with the listener, as
    // Repause passes over a source that is no longer paused.
    if (!AudioListener::pause()) {
        b.Resume(voice_);
        for (int i = 0; i < shotCount_; ++i) b.Resume(shots_[static_cast<std::size_t>(i)].voice);
    }
    Audio::Note("unpause", playing_->name, gameObject().name, effectiveVolume());
}

// Pauses this source's voices again after the listener has resumed them all. paused_ is set only
// with a live main voice and cleared wherever that voice ends, so voice_ is not 0 here.
void AudioSource::Repause() {
    if (!paused_) return;
    Audio::backend().Pause(voice_);
    for (int i = 0; i < shotCount_; ++i) Audio::backend().Pause(shots_[static_cast<std::size_t>(i)].voice);
}

void AudioSource::PlayOneShot(const AudioClip* c, float volumeScale) {
    if (!c) {
        Log::Error("PlayOneShot on '" + gameObject().name + "' was called with no clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("cannot play a disabled audio source ('" + gameObject().name + "', clip " + c->name + ")");
        return;
    }
    AudioBackend& b = Audio::backend();
    // The scale may exceed 1, but the result may not: 0.5 scaled by 3 plays at 1.
    const float v = std::clamp(effectiveVolume() * volumeScale, 0.0f, 1.0f);
    const int voice = b.Play(*c, v, pitch_, false);
    if (voice) {
        // The oldest one-shot makes room in a full list. With three voices 4, 5, 6, voice 4 is
        // stopped, the order becomes 5, 6, 4, and the new voice overwrites the 4.
        if (shotCount_ == static_cast<int>(shots_.size())) {
            b.Stop(shots_[0].voice);
            std::rotate(shots_.begin(), shots_.begin() + 1, shots_.end());
            --shotCount_;
        }
        shots_[static_cast<std::size_t>(shotCount_++)] = {voice, c->length};
        if (AudioListener::pause() || paused_) b.Pause(voice);
    }
    Audio::Note("playOneShot", c->name, gameObject().name, v);
}

void AudioSource::Advance(float dt) {
    if (paused_) return;
    // Clip time, not real time: 0.5 s at pitch 2 uses up 1 s of the clip.
    const float step = dt * pitch_;
    if (voice_ && playing_) {
        time_ += step;
        if (time_ >= playing_->length) {
            // A clip of zero length ends even when looping, since fmod by zero gives no usable
            // time.
            if (playingLoop_ && playing_->length > 0.0f) {
                // Keeps the overshoot, so a 2 s loop at 2.25 s continues at 0.25 s.
                time_ = std::fmod(time_, playing_->length);
            } else {
                // A natural end uses Forget and sends no Note, so only explicit stops and music
                // takeovers are reported as "stop".
                Audio::backend().Forget(voice_);
                voice_ = 0;
                time_ = 0.0f;
                if (auto* s = Engine::Get().FindSystem<AudioSystem>()) s->ReleaseMusic(*this);
            }
        }
    }
    // Closes the gaps in place and keeps the order, because PlayOneShot relies on the oldest
    // one-shot being at index 0.
    int w = 0;
    for (int i = 0; i < shotCount_; ++i) {
        OneShot s = shots_[static_cast<std::size_t>(i)];
        s.left -= step;
        if (s.left <= 0.0f) {
            Audio::backend().Forget(s.voice);
            continue;
        }
        shots_[static_cast<std::size_t>(w++)] = s;
    }
    shotCount_ = w;
}

void AudioSource::OnEnable() {
    Engine::Get().System<AudioSystem>().Add(*this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // The position is lost here, so enabling the source again starts the clip from the beginning,
    // if playOnAwake is set, rather than resuming it.
    Stop();
    if (Engine::Exists())
        if (auto* s = Engine::Get().FindSystem<AudioSystem>()) s->Remove(*this);
}

}  // namespace ln
