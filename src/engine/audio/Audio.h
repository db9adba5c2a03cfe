// The audio back end in use, chosen once at start:
//
//   ln::Audio::Init(ln::Audio::Backend::Mixer);  // the game with sound (falls back to Null, logged, if the device fails)
//   ln::Audio::Init(ln::Audio::Backend::Null);   // headless runs and tests
//
// Without Init the null backend is used. Every action on a source or the listener is also sent to
// EngineEvents as {"event":"audio","action":"play","clip":"jump_1","source":"AudioSource_Jump",
// "volume":1.0} (listener actions carry no clip or source), whatever the backend.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace ln {

class Audio {
public:
    enum class Backend { Null, Mixer };

    // Closes the backend in use and opens the one asked for. False (with the null backend in use)
    // when it cannot be opened; the reason is logged.
    static bool Init(Backend backend);
    // Closes the backend (the null backend is used afterwards).
    static void Shutdown();
    static Backend backendKind();
    static AudioBackend& backend();

    // The null backend's record, in order (empty under another backend).
    static std::span<const AudioRecord> records();
    static void ClearRecords();

    // Records and announces an action (the front end calls it).
    static void Note(std::string_view action, std::string_view clip, std::string_view source, float volume);
};

}  // namespace ln
