/*
 * Passes the "PlayAudio" message on to the referenced audio source, whose own clip is played; with
 * an empty reference nothing happens.
 */
#include "game/core/PlayAudioSource.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(PlayAudioSource)

void PlayAudioSource::Describe(ln::TypeBuilder<PlayAudioSource>& t) {
    t.Field("SoundSource", &PlayAudioSource::SoundSource).Message("PlayAudio", &PlayAudioSource::PlayAudio);
}

void PlayAudioSource::PlayAudio() {
    if (ln::AudioSource* s = SoundSource.get()) s->Play();
}

}  // namespace game
