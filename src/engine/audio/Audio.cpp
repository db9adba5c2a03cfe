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

State& state() {
    static State s;
    return s;
}

const std::vector<AudioRecord> kNoRecords;

}  // namespace

bool Audio::Init(Backend kind) {
    State& s = state();
    s.backend->Close();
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
    s.backend->SetListenerVolume(AudioListener::volume());
    if (AudioListener::pause()) s.backend->SetListenerPause(true);
    return true;
}

void Audio::Shutdown() { Init(Backend::Null); }

Audio::Backend Audio::backendKind() { return state().kind; }

AudioBackend& Audio::backend() { return *state().backend; }

const std::vector<AudioRecord>& Audio::records() {
    if (auto* n = dynamic_cast<NullAudioBackend*>(state().backend.get())) return n->records();
    return kNoRecords;
}

void Audio::ClearRecords() {
    if (auto* n = dynamic_cast<NullAudioBackend*>(state().backend.get())) n->ClearRecords();
}

void Audio::Note(std::string_view action, std::string_view clip, std::string_view source, float volume) {
    AudioBackend& b = backend();
    const bool events = EngineEvents::hasListeners();
    if (!b.recording() && !events) return;
    AudioRecord r{std::string(action), std::string(clip), std::string(source), volume,
                  Engine::Exists() ? Time::unscaledTimeAsDouble() : 0.0};
    if (events) {
        nlohmann::json e = {{"event", "audio"}, {"action", r.action}};
        if (!r.clip.empty()) e["clip"] = r.clip;
        if (!r.source.empty()) e["source"] = r.source;
        e["volume"] = r.volume;
        EngineEvents::Emit(e);
    }
    if (b.recording()) b.Record(std::move(r));
}

}  // namespace ln
