/*
 * Collects the level buttons at start, listens to them and to the play button, and turns their
 * presses into a remembered scene name or an opened scene.
 */
#include "game/challenge/LoadLevelUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/GameSetup.h"
#include "game/challenge/LoadLevelBtn.h"

namespace game {

LN_DEFINE_TYPE(LoadLevelUI)
void LoadLevelUI::Describe(ln::TypeBuilder<LoadLevelUI>& t) {
    t.Field("listLevelParent", &LoadLevelUI::listLevelParent)
        .Field("listLevels", &LoadLevelUI::listLevels)
        .Field("playBtn", &LoadLevelUI::playBtn)
        .Field("sceneName", &LoadLevelUI::sceneName)
        .Message("PlaySelected", &LoadLevelUI::PlaySelected);
}

void LoadLevelUI::Start() {
    // Entries set in the data are dropped; the list holds just what is found under
    // listLevelParent, and stays empty without one.
    listLevels.clear();
    if (const ln::Transform* parent = listLevelParent.get()) {
        std::vector<LoadLevelBtn*> found;
        // The true also takes in buttons that are inactive at this moment, so one shown later is
        // already wired.
        parent->gameObject().GetComponentsInChildren(found, true);
        for (LoadLevelBtn* b : found) listLevels.emplace_back(b);
    }
    if (ln::Button* play = playBtn.get()) play->onClick.AddListener([this] { PlaySelected(); });
    for (const auto& ref : listLevels)
        if (LoadLevelBtn* b = ref.get())
            b->LevelBtnClick.AddListener([this](const std::string& scene, bool wasSelected) { OnLevelBtnClick(scene, wasSelected); });
}

void LoadLevelUI::OnLevelBtnClick(const std::string& scene, bool wasSelected) {
    if (wasSelected) {
        OpenScene(scene);
        return;
    }
    sceneName = scene;
    // The pressed button is cleared along with the others; it sets its own mark once this listener
    // returns.
    for (const auto& ref : listLevels)
        if (LoadLevelBtn* b = ref.get()) b->Deselect();
}

void LoadLevelUI::PlaySelected() { OpenScene(sceneName); }

}  // namespace game
