/*
 * Keeps a map button in step with its level's stored state and turns taps into messages for the
 * play button and the sound board. Start creates missing keys, then sets canPlay and the lock icon
 * from them; CheckFirstLevel overrides both. Sellect acts on canPlay and clickNum, and DeSellect
 * puts clickNum back to 1. The prefs are read only in Start, so later writes to them do not change
 * canPlay or the icon by themselves.
 */
#include "game/lobby/LevelButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "game/lobby/LobbyAudio.h"

namespace game {

namespace {

const ln::MessageName kLevelSellected{"LevelSellected"};
const ln::MessageName kPlayLevelSellected{"PlayLevelSellected"};
const ln::MessageName kLevelNotUnlock{"LevelNotUnlock"};

void ShowObject(const ln::Ref<ln::GameObject>& object, bool on) {
    if (ln::GameObject* go = object.get()) go->SetActive(on);
}
}  // namespace

LN_DEFINE_TYPE(LevelButton)

void LevelButton::Describe(ln::TypeBuilder<LevelButton>& t) {
    t.Field("playButton", &LevelButton::playButton)
        .Field("quangSang", &LevelButton::quangSang)
        .Field("iconLock", &LevelButton::iconLock)
        .Field("mainScript", &LevelButton::mainScript)
        .Field("lvname", &LevelButton::lvname)
        .Field("s", &LevelButton::s)
        .Field("canPlay", &LevelButton::canPlay)
        .Field("lvValue", &LevelButton::lvValue)
        .Field("lvScroll", &LevelButton::lvScroll)
        .Field("clickNum", &LevelButton::clickNum)
        .Field("Checked", &LevelButton::Checked)
        .Field("gm", &LevelButton::gm)
        .Message("Sellect", &LevelButton::Sellect)
        .Message("DeSellect", &LevelButton::DeSellect)
        .Message("CheckFirstLevel", &LevelButton::CheckFirstLevel)
        .Message("SetActiveLevel", &LevelButton::SetActiveLevel);
}

void LevelButton::Start() {
    lvname = gameObject().name;
    s = lvname + "Scroll";
    // Defaults are written only when the level key is missing, so stored progress is never
    // overwritten here.
    if (!ln::Prefs::HasKey(lvname)) {
        if (lvname == "Truc1") {
            ln::Prefs::SetInt(lvname, 1);
        } else {
            ln::Prefs::SetInt(lvname, 0);
            ln::Prefs::SetInt(s, 0);
        }
        ln::Prefs::Save();
    }
    lvValue = ln::Prefs::GetInt(lvname);
    lvScroll = ln::Prefs::GetInt(s);
    // CheckFirstLevel may have run before Start; without this branch a stored 1 would unlock the
    // gated level again.
    if (Checked) {
        canPlay = false;
        ShowObject(iconLock, true);
    } else {
        // Exactly 1 unlocks: a stored 0 or 2 both leave the lock showing.
        canPlay = lvValue == 1;
        ShowObject(iconLock, lvValue != 1);
    }
}

// Enabling the button again drops a half-made selection, so the next tap selects instead of
// opening.
void LevelButton::OnEnable() { DeSellect(); }

void LevelButton::Sellect() {
    // gm is tested apart from canPlay, so it lets even a level locked by CheckFirstLevel through.
    if (gm || canPlay) {
        if (clickNum == 1) {
            ln::GameObject* play = playButton.get();
            if (play) {
                play->SetActive(true);
                ln::SendMessage(play, kLevelSellected, ln::Ref<ln::GameObject>(&gameObject()));
            }
            ShowObject(quangSang, true);
            clickNum = 2;
            ToSoundBoard("ClickLevelSellect");
        } else {
            // clickNum stays 2, so each further tap sends the play message again until DeSellect
            // runs.
            ToSoundBoard("ClickPlayButton");
            if (ln::GameObject* play = playButton.get()) ln::SendMessage(play, kPlayLevelSellected);
        }
        return;
    }
    ToSoundBoard("ClickLevelSellectFalse");
    if (ln::GameObject* play = playButton.get()) {
        ln::SendMessage(play, kLevelNotUnlock, {}, ln::SendMessageOptions::DontRequireReceiver);
        play->SetActive(false);
    }
}

void LevelButton::DeSellect() {
    ShowObject(quangSang, false);
    clickNum = 1;
}

// Works on either side of Start: afterwards it overrides what the prefs gave, beforehand the flag
// makes Start lock the button. The stored key is not touched.
void LevelButton::CheckFirstLevel() {
    Checked = true;
    canPlay = false;
    ShowObject(iconLock, true);
}

// With region "Rung" it sets Rung1 to Rung15 to 1 and their scroll keys to 3, whatever they held
// before.
void LevelButton::SetActiveLevel(const std::string& region) {
    for (int i = 1; i <= kLevelsPerRegion; ++i) {
        const std::string key = region + std::to_string(i);
        ln::Prefs::SetInt(key, 1);
        ln::Prefs::SetInt(key + "Scroll", 3);
        ln::Prefs::Save();
    }
}

void LevelButton::ToSoundBoard(const char* message) {
    // The scene's copy of the board removes itself for the run's board: speak to whichever lives.
    LobbyAudio* board = LobbyAudio::Instance();
    if (!board) board = mainScript.get();
    // With neither an instance nor mainScript the sound is skipped and the tap still takes effect.
    if (board) ln::SendMessage(&board->gameObject(), message, {}, ln::SendMessageOptions::DontRequireReceiver);
}

}  // namespace game
