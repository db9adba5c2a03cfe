#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace ln {

int NullAudioBackend::Play(const AudioClip& clip, float, float, bool) {
    // Music has one voice, as on the real mixer.
    if (clip.isMusic && musicVoice_) Stop(musicVoice_);
    const int id = nextId_++;
    voices_.push_back({id, &clip, false});
    if (clip.isMusic) musicVoice_ = id;
    return id;
}

void NullAudioBackend::Stop(int voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
    if (voice == musicVoice_) musicVoice_ = 0;
}

void NullAudioBackend::Pause(int voice) {
    for (Voice& v : voices_)
        if (v.id == voice) v.paused = true;
}

void NullAudioBackend::Resume(int voice) {
    for (Voice& v : voices_)
        if (v.id == voice) v.paused = false;
}

void NullAudioBackend::Record(AudioRecord record) {
    if (records_.size() >= 2 * kKeptRecords)
        records_.erase(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(kKeptRecords));
    records_.push_back(std::move(record));
}

void NullAudioBackend::SetVolume(int, float) {}

bool NullAudioBackend::IsPlaying(int voice) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice && !v.paused && !paused_; });
}

}  // namespace ln
