// The opening story ("cot1"), shown on the very first launch: an animated scene whose animation
// events play its six sounds (PlayS) and, at its end, open the grove's first level
// (FinishStoryAnimation, also the scene's skip button). A fresh profile gets its default disguise
// here, as the lobby would give it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class AudioSource;
}

namespace game {

class CotTruyen : public ln::Behaviour {
    LN_TYPE(CotTruyen, ln::Behaviour)

public:
    ln::Ref<ln::GameObject> loadingPanel;
    ln::Ref<ln::AudioSource> sound1;
    ln::Ref<ln::AudioSource> sound2;
    ln::Ref<ln::AudioSource> sound3;
    ln::Ref<ln::AudioSource> sound4;
    ln::Ref<ln::AudioSource> sound5;
    ln::Ref<ln::AudioSource> sound6;

    void Start() override;

    // i = 1 … 5 plays sound1 … sound5; any other value sound6.
    void PlayS(int i);
    // Shows the loading panel and opens the first level, "truc1".
    void FinishStoryAnimation();
};

}  // namespace game
