/*
 * Sets the level map's starting state each time its canvas is enabled, from progress flags in the
 * prefs. Awake wires the home button, while OnEnable redoes the panel choice, so a flag set since
 * the last showing takes effect on the next one.
 */
#include "game/lobby/LevelChoiseCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"

namespace game {

namespace {
void ShowObject(const ln::Ref<ln::GameObject>& object, bool on) {
    if (ln::GameObject* go = object.get()) go->SetActive(on);
}
}  // namespace

LN_DEFINE_TYPE(LevelChoiseCanvas)

void LevelChoiseCanvas::Describe(ln::TypeBuilder<LevelChoiseCanvas>& t) {
    t.Field("truc", &LevelChoiseCanvas::truc)
        .Field("rung", &LevelChoiseCanvas::rung)
        .Field("nui", &LevelChoiseCanvas::nui)
        .Field("boss", &LevelChoiseCanvas::boss)
        .Field("playButton", &LevelChoiseCanvas::playButton)
        .Field("ScrollX3", &LevelChoiseCanvas::ScrollX3)
        .Field("homeBtn", &LevelChoiseCanvas::homeBtn)
        .Field("ObjLoading", &LevelChoiseCanvas::ObjLoading)
        .Message("OnClickHomeBtn", &LevelChoiseCanvas::OnClickHomeBtn);
}

void LevelChoiseCanvas::Awake() {
    if (ln::Button* home = homeBtn.get()) home->onClick.AddListener([this] { OnClickHomeBtn(); });
}

void LevelChoiseCanvas::OnEnable() {
    ShowObject(playButton, false);
    ShowObject(ScrollX3, false);
    const ln::Ref<ln::GameObject>* shown = &truc;
    // The tests run from the furthest region back and the first flag equal to 1 wins: with both
    // "Nui1" and "Rung1" at 1, nui is shown. With none set, truc stays chosen.
    if (ln::Prefs::GetInt("Boss1") == 1) shown = &boss;
    else if (ln::Prefs::GetInt("Nui1") == 1) shown = &nui;
    else if (ln::Prefs::GetInt("Rung1") == 1) shown = &rung;
    // Compares the addresses of the fields, so one pass shows the chosen panel and hides the other
    // three, whichever was up before.
    for (const ln::Ref<ln::GameObject>* panel : {&truc, &rung, &nui, &boss}) ShowObject(*panel, panel == shown);
}

void LevelChoiseCanvas::OnClickHomeBtn() {
    ShowObject(ObjLoading, true);
    ln::SceneManager::LoadScene("Lobby");
}

}  // namespace game
