/*
 * Tracks the selected level and routes its scene requests through Open, which checks that the
 * scene exists before showing the loading panel. LevelSellected stores the level's name in lvname
 * and its transform in preTrans; PlayLevelSellected later opens the first, and the next selection
 * uses the second to deselect the old button.
 */
#include "game/lobby/PlayButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Message.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Invoke finds the hide method by this name, so it has to match the string registered in Describe.
const ln::MessageName kHideNotInBuild{"HideNotInBuild"};
const ln::MessageName kDeSellect{"DeSellect"};
const ln::MessageName kShowStar{"ShowStar"};

}  // namespace

LN_DEFINE_TYPE(PlayButton)

void PlayButton::Describe(ln::TypeBuilder<PlayButton>& t) {
    t.Field("ScrollX3", &PlayButton::ScrollX3)
        .Field("Loadding", &PlayButton::Loadding)
        .Field("preTrans", &PlayButton::preTrans)
        .Field("lvname", &PlayButton::lvname)
        .Field("notInBuild", &PlayButton::notInBuild)
        .Field("notInBuildText", &PlayButton::notInBuildText)
        .Message("LevelSellected", &PlayButton::LevelSellected)
        .Message("LevelNotUnlock", &PlayButton::LevelNotUnlock)
        .Message("PlayLevelSellected", &PlayButton::PlayLevelSellected)
        .Message("PlaySceneBossTruc", &PlayButton::PlaySceneBossTruc)
        .Message("PlaySceneBossRung", &PlayButton::PlaySceneBossRung)
        .Message("PlaySceneBossNui", &PlayButton::PlaySceneBossNui)
        .Message("PlaySceneBossOrochi", &PlayButton::PlaySceneBossOrochi)
        .Message("HideNotInBuild", &PlayButton::HideNotInBuild);
}

void PlayButton::LevelSellected(ln::GameObject* button) {
    if (!button) return;
    // preTrans still holds the earlier button here and is replaced only at the end, after the
    // messages.
    if (ln::Transform* previous = preTrans.get())
        ln::SendMessage(&previous->gameObject(), kDeSellect, {}, ln::SendMessageOptions::DontRequireReceiver);
    // The object's name serves as both scene name and key stem: "Truc3" opens scene "Truc3" and
    // reads "Truc3Scroll".
    lvname = button->name;
    if (ln::GameObject* marks = ScrollX3.get()) {
        // Activated before the message is sent, since an inactive object takes none.
        marks->SetActive(true);
        ln::SendMessage(marks, kShowStar, ln::Prefs::GetInt(lvname + "Scroll"));
    }
    preTrans = &button->transform();
}

void PlayButton::LevelNotUnlock() {
    if (ln::Transform* previous = preTrans.get())
        ln::SendMessage(&previous->gameObject(), kDeSellect, {}, ln::SendMessageOptions::DontRequireReceiver);
    if (ln::GameObject* marks = ScrollX3.get()) marks->SetActive(false);
}

void PlayButton::PlayLevelSellected() { Open(lvname); }

void PlayButton::PlaySceneBossTruc() { Open("BossWolf"); }
void PlayButton::PlaySceneBossRung() { Open("BossFly"); }
void PlayButton::PlaySceneBossNui() { Open("BossDracula"); }
void PlayButton::PlaySceneBossOrochi() { Open("BossOrochi"); }

void PlayButton::Open(const std::string& scene) {
    // Loading a scene the build lacks would leave the loading panel up for good.
    if (!ln::SceneManager::Exists(scene)) {
        ln::Log::Line("PlayButton: no scene '" + scene + "' in this build");
        if (ln::Text* text = notInBuildText.get()) text->text = scene + " is not in this build yet";
        if (ln::GameObject* notice = notInBuild.get()) {
            notice->SetActive(true);
            // Cancels the earlier timer so that each request gets the full 2.5 seconds: a second
            // one at 2.0 keeps the notice up until 4.5, where the old timer would hide it at 2.5.
            CancelInvoke(kHideNotInBuild);
            Invoke(kHideNotInBuild, kNoticeSeconds);
        }
        return;
    }
    if (ln::GameObject* loading = Loadding.get()) loading->SetActive(true);
    ln::SceneManager::LoadScene(scene);
}

void PlayButton::HideNotInBuild() {
    if (ln::GameObject* notice = notInBuild.get()) notice->SetActive(false);
}

}  // namespace game
