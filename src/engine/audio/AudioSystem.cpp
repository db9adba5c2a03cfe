/*
 * Keeps raw pointers to the sources in a list where each source remembers its own slot, so Add and
 * Remove need no search. Input advances the clocks unless the listener is paused, then closes the
 * gaps Remove left. The music holder is tracked apart.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace ln {

AudioSystem::~AudioSystem() = default;

void AudioSystem::Add(AudioSource& s) {
    if (s.tickIndex_ < sources_.size() && sources_[s.tickIndex_] == &s) return;
    s.tickIndex_ = sources_.size();
    sources_.push_back(&s);
}

void AudioSystem::Remove(AudioSource& s) {
    if (s.tickIndex_ < sources_.size() && sources_[s.tickIndex_] == &s) {
        // Nulling the slot keeps the other sources' indices valid until Input compacts the list:
        // [A, null, C] becomes [A, C].
        sources_[s.tickIndex_] = nullptr;
        holes_ = true;
    }
    s.tickIndex_ = static_cast<std::size_t>(-1);
    ReleaseMusic(s);
}

void AudioSystem::Input() {
    if (!AudioListener::pause()) {
        const float dt = Time::unscaledDeltaTime();
        for (AudioSource* s : sources_)
            if (s) s->Advance(dt);
    }
    if (!holes_) return;
    std::size_t w = 0;
    for (AudioSource* s : sources_) {
        if (!s) continue;
        s->tickIndex_ = w;
        sources_[w++] = s;
    }
    sources_.resize(w);
    holes_ = false;
}

void AudioSystem::RepauseSources() {
    for (AudioSource* s : sources_)
        if (s) s->Repause();
}

void AudioSystem::TakeMusic(AudioSource& s) {
    AudioSource* previous = music_.get();
    // The new holder is set first, so a ReleaseMusic from the previous one no longer matches and
    // cannot clear it.
    music_ = &s;
    if (previous && previous != &s) previous->MusicTakenOver();
}

void AudioSystem::ReleaseMusic(AudioSource& s) {
    if (music_.get() == &s) music_.reset();
}

}  // namespace ln
