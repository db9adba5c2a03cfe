// The boot scene's behaviour: it applies the stored volume, plays the boot theme and, five seconds
// after the start or when the player taps the screen, opens the opening story "cot1" on the very
// first launch (reporting the version to analytics) and the lobby on every later one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class AudioSource;
class Text;
}  // namespace ln

namespace game {

class FirstScene : public ln::Behaviour {
    LN_TYPE(FirstScene, ln::Behaviour)

public:
    // Seconds from the start to the automatic Play.
    static constexpr float kAutoPlaySeconds = 5.0f;

    ln::Ref<ln::AudioSource> bootTheme;    // the boot theme
    ln::Ref<ln::AudioSource> clickSound;   // the tap
    ln::Ref<ln::Text> versionText;         // shows the version (optional)

    void Start() override;
    void Update() override;

    // The screen's button and the automatic start: the story on the first launch, else the lobby.
    // Only the first call of a run counts.
    void Play();
    // Logs the version and reports it to analytics ("Version").
    void GetVersion();

private:
    float startTime_ = 0.0f;
    bool played_ = false;
};

}  // namespace game
