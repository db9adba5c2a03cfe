/*
 * Turns presses of a level button into LevelBtnClick calls that tell a first press from a repeated
 * one, and keeps the selection mark in step with isSelected.
 */
#include "game/challenge/LoadLevelBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"

namespace game {

LN_DEFINE_TYPE(LoadLevelBtn)
void LoadLevelBtn::Describe(ln::TypeBuilder<LoadLevelBtn>& t) {
    t.Field("loadBtn", &LoadLevelBtn::loadBtn)
        .Field("sceneName", &LoadLevelBtn::sceneName)
        .Field("selectedBtn", &LoadLevelBtn::selectedBtn)
        .Field("doneMap", &LoadLevelBtn::doneMap)
        .Field("currentMap", &LoadLevelBtn::currentMap)
        .Field("isSelected", &LoadLevelBtn::isSelected)
        .Message("OnClick", &LoadLevelBtn::OnClick);
}

void LoadLevelBtn::Awake() {
    if (!loadBtn) loadBtn = GetComponent<ln::Button>();
}

void LoadLevelBtn::Start() {
    if (ln::Button* b = loadBtn.get()) b->onClick.AddListener([this] { OnClick(); });
}

void LoadLevelBtn::OnClick() {
    if (isSelected) {
        // A listener may load another scene here, so nothing of this button is touched afterwards.
        LevelBtnClick.Invoke(sceneName, true);
        return;
    }
    // The listeners must run before the mark is set: the picker answers by calling Deselect on its
    // whole list, this button included, and would otherwise wipe the new selection.
    LevelBtnClick.Invoke(sceneName, false);
    isSelected = true;
    if (ln::GameObject* mark = selectedBtn.get()) mark->SetActive(true);
}

void LoadLevelBtn::Deselect() {
    isSelected = false;
    if (ln::GameObject* mark = selectedBtn.get()) mark->SetActive(false);
}

}  // namespace game
