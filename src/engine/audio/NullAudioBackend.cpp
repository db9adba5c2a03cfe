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

void NullAudioBackend::Record(std::string_view action, std::string_view clip, std::string_view source, float volume,
                              double time) {
    if (count_ >= 2 * kKeptRecords) {
        // The oldest block moves behind the newest, to be written over.
        const auto keep = static_cast<std::ptrdiff_t>(kKeptRecords);
        std::rotate(records_.begin(), records_.begin() + keep, records_.begin() + 2 * keep);
        count_ = kKeptRecords;
    }
    if (count_ == records_.size()) records_.emplace_back();
    AudioRecord& r = records_[count_++];
    r.action.assign(action);
    r.clip.assign(clip);
    r.source.assign(source);
    r.volume = volume;
    r.time = time;
}

void NullAudioBackend::SetVolume(int, float) {}

bool NullAudioBackend::IsPlaying(int voice) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice && !v.paused && !paused_; });
}

}  // namespace ln
