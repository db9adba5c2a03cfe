/*
 * Keeps the master volume and the global pause outside the backend, so both outlast a change of
 * backend. Each setter ignores an unchanged value, then stores the new one, passes it to the
 * backend and reports it through Audio::Note.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace ln {
namespace {
float g_volume = 1.0f;
bool g_pause = false;
}  // namespace

float AudioListener::volume() { return g_volume; }

void AudioListener::SetVolume(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    // Compared after clamping, so asking for 1.5 at full volume changes nothing.
    if (v == g_volume) return;
    g_volume = v;
    Audio::backend().SetListenerVolume(v);
    Audio::Note("listenerVolume", {}, {}, v);
}

bool AudioListener::pause() { return g_pause; }

void AudioListener::SetPause(bool paused) {
    if (paused == g_pause) return;
    g_pause = paused;
    Audio::backend().SetListenerPause(paused);
    // Resuming everything must not resume the sources that were paused on their own.
    if (!paused && Engine::Exists())
        if (auto* s = Engine::Get().FindSystem<AudioSystem>()) s->RepauseSources();
    Audio::Note(paused ? "listenerPause" : "listenerUnpause", {}, {}, g_volume);
}

}  // namespace ln
