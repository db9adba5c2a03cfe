// The lobby's sound board: the clicks of the lobby, the level map and the shops, and the lobby
// theme. One board plays for the whole run: the first one to start becomes Instance() and is kept
// across scene loads, and the copy each lobby screen places (the lobby, the level map) removes
// itself at once, so the theme plays on unbroken from the lobby to the map and back. A scene that
// places no copy (a level, a story, the challenge mode) has no use for the board: its theme stops
// there and starts again when the lobby comes back.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class AudioSource;
}

namespace game {

class LobbyAudio : public ln::Behaviour {
    LN_TYPE(LobbyAudio, ln::Behaviour)

public:
    // The board of this run (null before a lobby screen has started one).
    static LobbyAudio* Instance();

    ln::Ref<ln::AudioSource> clickLevel;       // a level selected on the map
    ln::Ref<ln::AudioSource> clickLevelFalse;  // a locked level tapped
    ln::Ref<ln::AudioSource> clickPlay;        // a level started
    ln::Ref<ln::AudioSource> clickNomal;       // every other button
    ln::Ref<ln::AudioSource> clickBuy;         // a purchase
    ln::Ref<ln::AudioSource> clickWin;         // a reward
    ln::Ref<ln::AudioSource> themeMusic;       // the lobby theme (looping)

    // The first board becomes the Instance and moves to the objects kept across loads; a later
    // copy tells the Instance that its scene is a lobby screen and removes itself.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ClickLevelSellect();
    void ClickLevelSellectFalse();
    void ClickPlayButton();
    void ClickNomal();
    void ClickBuy();
    void ClickWin();
    // Plays the theme; a theme already playing (the player came from another lobby screen) plays
    // on instead of starting over.
    void ThemeMusic();
    void StopThemeMusic();

private:
    static ln::Ref<LobbyAudio> instance_;
    int loadedListener_ = 0;
    bool sceneHasBoard_ = false;  // the scene being loaded placed a copy
};

}  // namespace game
