/*
 * Holds the single audio backend and swaps it on request, starting with the null one so that
 * backend() works before any Init. Sources and the listener drive the sound through backend() and
 * report what they did to Note, which passes it to engine event listeners and to a backend that
 * records. The record can be read or cleared only while the null backend is in place.
 */
#include "engine/audio/Audio.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace ln {
namespace {

struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    Audio::Backend kind = Audio::Backend::Null;
};

// Built on the first call, so the order in which files initialise their statics does not matter.
State& state() {
    static State s;
    return s;
}

}  // namespace

bool Audio::Init(Backend kind) {
    State& s = state();
    s.backend->Close();
    // The null backend goes in before the mixer is tried, so a failed Open leaves a usable backend
    // and a matching kind.
    s.backend = std::make_unique<NullAudioBackend>();
    s.kind = Backend::Null;
    if (kind == Backend::Mixer) {
        auto mixer = std::make_unique<MixerAudioBackend>();
        std::string err;
        if (!mixer->Open(err)) {
            Log::Error("audio: " + err + "; playing silently");
            return false;
        }
        s.backend = std::move(mixer);
        s.kind = Backend::Mixer;
    }
    // Volume and pause live in AudioListener, not in the backend, so a newly opened one must be
    // told both.
    s.backend->SetListenerVolume(AudioListener::volume());
    if (AudioListener::pause()) s.backend->SetListenerPause(true);
    return true;
}

void Audio::Shutdown() { Init(Backend::Null); }

Audio::Backend Audio::backendKind() { return state().kind; }

AudioBackend& Audio::backend() { return *state().backend; }

std::span<const AudioRecord> Audio::records() {
    if (auto* n = dynamic_cast<NullAudioBackend*>(state().backend.get())) return n->records();
    return {};
}

void Audio::ClearRecords() {
    if (auto* n = dynamic_cast<NullAudioBackend*>(state().backend.get())) n->ClearRecords();
}

void Audio::Note(std::string_view action, std::string_view clip, std::string_view source, float volume) {
    AudioBackend& b = backend();
    const bool events = EngineEvents::hasListeners();
    if (!b.recording() && !events) return;
    // Without an engine there is no clock to read, and the record is stamped 0.
    const double time = Engine::Exists() ? Time::unscaledTimeAsDouble() : 0.0;
    if (events) {
        nlohmann::json e = {{"event", "audio"}, {"action", action}};
        if (!clip.empty()) e["clip"] = clip;
        if (!source.empty()) e["source"] = source;
        e["volume"] = volume;
        EngineEvents::Emit(e);
    }
    if (b.recording()) b.Record(action, clip, source, volume, time);
}

}  // namespace ln
