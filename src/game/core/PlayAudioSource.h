// A one-line sound relay for animation events: PlayAudio plays its source.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class AudioSource;
}

namespace game {

class PlayAudioSource : public ln::Behaviour {
    LN_TYPE(PlayAudioSource, ln::Behaviour)

public:
    ln::Ref<ln::AudioSource> SoundSource;

    void PlayAudio();
};

}  // namespace game
