// The engine system that keeps the clocks of the enabled audio sources (once a frame, in the Input
// phase, by real time) and notices clips that reached their end. It also knows which source holds
// the music channel.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace ln {

class AudioSource;

class AudioSystem : public EngineSystem {
public:
    ~AudioSystem() override;
    void Input() override;
    void Add(AudioSource& s);
    void Remove(AudioSource& s);
    void RepauseSources();
    // The source whose music plays, if any; a new music source takes the channel over.
    void TakeMusic(AudioSource& s);
    void ReleaseMusic(AudioSource& s);

private:
    std::vector<AudioSource*> sources_;
    bool holes_ = false;
    Ref<AudioSource> music_;
};

}  // namespace ln
