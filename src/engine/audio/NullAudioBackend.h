// The silent backend, used headless, in tests and whenever no other backend was opened: it plays
// nothing and records every action (play, one-shot, stop, pause, unpause, volume changes, listener
// changes) in order, with the clip, the source object's name, the effective volume and the time.
// A long headless run plays sounds for hours, so only the newest records are kept: at least
// kKeptRecords of them, older ones dropped in whole blocks so the list never grows past twice that.
// Dropped records are reused in place (their strings keep their storage), so recording allocates
// nothing once the list has filled.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace ln {

class NullAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    bool Open(std::string&) override { return true; }
    void Close() override { voices_.clear(); }
    int Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void Forget(int voice) override { Stop(voice); }
    void SetListenerVolume(float) override {}
    void SetListenerPause(bool paused) override { paused_ = paused; }
    bool Preload(const AudioClip&, std::string&) override { return true; }

    static constexpr std::size_t kKeptRecords = 4096;

    bool recording() const override { return true; }
    void Record(std::string_view action, std::string_view clip, std::string_view source, float volume, double time) override;
    std::span<const AudioRecord> records() const { return {records_.data(), count_}; }
    void ClearRecords() { count_ = 0; }

private:
    struct Voice {
        int id = 0;
        const AudioClip* clip = nullptr;
        bool paused = false;
    };
    std::vector<Voice> voices_;
    std::vector<AudioRecord> records_;  // the first count_ are the records, oldest first
    std::size_t count_ = 0;
    int nextId_ = 1;
    int musicVoice_ = 0;
    bool paused_ = false;
};

}  // namespace ln
