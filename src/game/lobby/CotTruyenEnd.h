// The ending story ("cotend"), after the last boss: an animated scene whose animation events switch
// its music between two themes (ChangeTheme, ChangeTheme2) and which ends on a choice: back to the
// level map as it stands (BackToMain), or the regions reset to be played again from the first
// bamboo level (ResetAllLevels). The wallet, items, upgrades, settings and the hell region's
// progress survive the reset.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class AudioSource;
}

namespace game {

class CotTruyenEnd : public ln::Behaviour {
    LN_TYPE(CotTruyenEnd, ln::Behaviour)

public:
    ln::Ref<ln::AudioSource> themeAudioSource;
    const ln::AudioClip* theme2 = nullptr;
    const ln::AudioClip* theme3 = nullptr;
    ln::Ref<ln::GameObject> loadingPanel;

    void ChangeTheme();
    void ChangeTheme2();
    void BackToMain();
    void ResetAllLevels();

private:
    void Play(const ln::AudioClip* clip);
};

}  // namespace game
