// The audio sources the level-run controller plays its cues on, one per kind of cue (a voice, a
// hit, the music), so that a cue of one kind cuts only its own kind short. Scene data; registered
// on the controller under these names.
#pragma once

#include "engine/core/Object.h"

namespace ln {
class AudioSource;
}

namespace game {

struct CueSources {
    ln::Ref<ln::AudioSource> AudioSource_Jump_ManSound, AudioSource_DashOk, AudioSource_baygau2, AudioSource_EnemyXien,
        AudioSource_EnemyChem, AudioSource_EnemyDeath, AudioSource_FootStep, AudioSource_EnemiesGback,
        AudioSource_SetGiat, AudioSource_Ting, AudioSource_Checkpoint, AudioSource_Death, AudioSource_Event,
        AudioSource_Click, AudioSource_themeMusic;
};

}  // namespace game
