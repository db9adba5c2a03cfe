/*
 * Plays the lobby sounds through one board that survives scene loads, and stops the theme when a
 * scene arrives without a board of its own. Awake either claims instance_ or, in a copy, raises
 * sceneHasBoard_ on the kept board; the loaded listener then reads that flag and clears it for the
 * next load. The flag therefore has to be raised before the listener runs.
 */
#include "game/lobby/LobbyAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

namespace game {

namespace {
void PlaySource(const ln::Ref<ln::AudioSource>& source) {
    if (ln::AudioSource* s = source.get()) s->Play();
}
}  // namespace

ln::Ref<LobbyAudio> LobbyAudio::instance_;

LN_DEFINE_TYPE(LobbyAudio)

void LobbyAudio::Describe(ln::TypeBuilder<LobbyAudio>& t) {
    t.Field("clickLevel", &LobbyAudio::clickLevel)
        .Field("clickLevelFalse", &LobbyAudio::clickLevelFalse)
        .Field("clickPlay", &LobbyAudio::clickPlay)
        .Field("clickNomal", &LobbyAudio::clickNomal)
        .Field("clickBuy", &LobbyAudio::clickBuy)
        .Field("clickWin", &LobbyAudio::clickWin)
        .Field("themeMusic", &LobbyAudio::themeMusic)
        .Message("ClickLevelSellect", &LobbyAudio::ClickLevelSellect)
        .Message("ClickLevelSellectFalse", &LobbyAudio::ClickLevelSellectFalse)
        .Message("ClickPlayButton", &LobbyAudio::ClickPlayButton)
        .Message("ClickNomal", &LobbyAudio::ClickNomal)
        .Message("ClickBuy", &LobbyAudio::ClickBuy)
        .Message("ClickWin", &LobbyAudio::ClickWin)
        .Message("ThemeMusic", &LobbyAudio::ThemeMusic)
        .Message("StopThemeMusic", &LobbyAudio::StopThemeMusic);
}

LobbyAudio* LobbyAudio::Instance() { return instance_.get(); }

void LobbyAudio::Awake() {
    // The return keeps the copy from taking over instance_ or adding a second listener. Its whole
    // game object goes, including anything else attached to it.
    if (LobbyAudio* board = instance_.get(); board && board != this) {
        board->sceneHasBoard_ = true;
        ln::Destroy(&gameObject());
        return;
    }
    // Only a root object can outlive its scene.
    transform().SetParent(nullptr, true);
    ln::DontDestroyOnLoad(&gameObject());
    instance_ = this;
    sceneHasBoard_ = true;
    // The loaded listeners run after the new scene's objects have woken, so a copy in it has
    // spoken by then.
    loadedListener_ = ln::SceneManager::AddLoadedListener([this](ln::Scene&) {
        // From the lobby to the map a copy has raised the flag, so the theme plays on; from the
        // map to a level it is still false and the theme stops.
        if (!sceneHasBoard_) StopThemeMusic();
        sceneHasBoard_ = false;
    });
}

void LobbyAudio::Start() {
    // A board made outside a scene load (by code) has no load to answer: the next load is judged
    // on its own.
    sceneHasBoard_ = false;
}

void LobbyAudio::OnDestroy() {
    // The listener holds this pointer, so it must not outlive the board. A discarded copy has id 0
    // and is not instance_, so its destruction leaves the kept board alone.
    if (loadedListener_ != 0) ln::SceneManager::RemoveLoadedListener(loadedListener_);
    loadedListener_ = 0;
    if (instance_.get() == this) instance_.reset();
}

void LobbyAudio::ClickLevelSellect() { PlaySource(clickLevel); }
void LobbyAudio::ClickLevelSellectFalse() { PlaySource(clickLevelFalse); }
void LobbyAudio::ClickPlayButton() { PlaySource(clickPlay); }
void LobbyAudio::ClickNomal() { PlaySource(clickNomal); }
void LobbyAudio::ClickBuy() { PlaySource(clickBuy); }
void LobbyAudio::ClickWin() { PlaySource(clickWin); }

void LobbyAudio::ThemeMusic() {
    ln::AudioSource* s = themeMusic.get();
    if (s && !s->isPlaying()) s->Play();
}

void LobbyAudio::StopThemeMusic() {
    if (ln::AudioSource* s = themeMusic.get()) s->Stop();
}

}  // namespace game
