// The clips of the level-run cues: for most cues a list that one clip is drawn from at random
// each time, for a few a single clip. Scene data; registered on the controller under these names.
#pragma once

#include <vector>

namespace ln {
class AudioClip;
}

namespace game {

struct CueClips {
    std::vector<const ln::AudioClip*> AudioClip_Jump, AudioClip_DashOk, AudioClip_DinhBayGau, AudioClip_DinhBayLong,
        AudioClip_EnemyXienkk, AudioClip_EnemyXienkg, AudioClip_EnemyChem, AudioClip_EnemyChemK, AudioClip_EnemyDeath,
        AudioClip_FootStep, AudioClip_EnemiesGback_clip, AudioClip_Set, AudioClip_Death, AudioClip_DeathDoc,
        AudioClip_DeathChay, AudioClip_DeathKillZone, AudioClip_CheckpointVoice, themeMusicClip;
    const ln::AudioClip* tingting = nullptr;
    const ln::AudioClip* AudioClip_3mang = nullptr;
    const ln::AudioClip* AudioClip_gameOver = nullptr;
};

}  // namespace game
