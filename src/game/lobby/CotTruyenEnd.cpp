/*
 * Changes the ending's music and leaves for the scene Select, with or without resetting the level
 * keys first. Both theme messages go through Play, and ResetAllLevels ends in BackToMain, so the
 * two choices share one way out.
 */
#include "game/lobby/CotTruyenEnd.h"

#include <string>

#include "engine/audio/AudioCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"

namespace game {

LN_DEFINE_TYPE(CotTruyenEnd)

void CotTruyenEnd::Describe(ln::TypeBuilder<CotTruyenEnd>& t) {
    t.Field("themeAudioSource", &CotTruyenEnd::themeAudioSource)
        .Field("theme2", &CotTruyenEnd::theme2)
        .Field("theme3", &CotTruyenEnd::theme3)
        .Field("loadingPanel", &CotTruyenEnd::loadingPanel)
        .Message("ChangeTheme", &CotTruyenEnd::ChangeTheme)
        .Message("ChangeTheme2", &CotTruyenEnd::ChangeTheme2)
        .Message("BackToMain", &CotTruyenEnd::BackToMain)
        .Message("ResetAllLevels", &CotTruyenEnd::ResetAllLevels);
}

void CotTruyenEnd::Play(const ln::AudioClip* clip) {
    ln::AudioSource* source = themeAudioSource.get();
    // A missing source or clip changes nothing, so a theme left unset does not cut off the current
    // music.
    if (!source || !clip) return;
    source->clip = clip;
    source->Play();
}

void CotTruyenEnd::ChangeTheme() { Play(theme2); }

void CotTruyenEnd::ChangeTheme2() { Play(theme3); }

void CotTruyenEnd::BackToMain() {
    if (ln::GameObject* loading = loadingPanel.get()) loading->SetActive(true);
    ln::SceneManager::LoadScene("Select");
}

void CotTruyenEnd::ResetAllLevels() {
    for (int n = 1; n <= 15; ++n) {
        const std::string number = std::to_string(n);
        for (const char* region : {"Truc", "Rung", "Nui"}) {
            const std::string key = region + number;
            // Truc1 keeps its stored value, though its scroll key is still cleared; for n = 2 all
            // six keys are zeroed.
            if (key != "Truc1") ln::Prefs::SetInt(key, 0);
            ln::Prefs::SetInt(key + "Scroll", 0);
        }
    }
    ln::Prefs::SetInt("Boss1", 0);
    // One save covers all 90 writes: 44 level keys, 45 scroll keys and Boss1.
    ln::Prefs::Save();
    BackToMain();
}

}  // namespace game
