/*
 * Seeds the disguise keys at start, then works only on messages: PlayS for a sound,
 * FinishStoryAnimation to leave the scene.
 */
#include "game/lobby/CotTruyen.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "game/GameSetup.h"

namespace game {

LN_DEFINE_TYPE(CotTruyen)

void CotTruyen::Describe(ln::TypeBuilder<CotTruyen>& t) {
    t.Field("loadingPanel", &CotTruyen::loadingPanel)
        .Field("sound1", &CotTruyen::sound1)
        .Field("sound2", &CotTruyen::sound2)
        .Field("sound3", &CotTruyen::sound3)
        .Field("sound4", &CotTruyen::sound4)
        .Field("sound5", &CotTruyen::sound5)
        .Field("sound6", &CotTruyen::sound6)
        .Message("PlayS", &CotTruyen::PlayS)
        .Message("FinishStoryAnimation", &CotTruyen::FinishStoryAnimation);
}

void CotTruyen::Start() {
    // The key's presence decides, not its value: a profile that already has a disguise keeps it,
    // and bienhinh_goccay is not written either.
    if (ln::Prefs::HasKey("TransInUse")) return;
    ln::Prefs::SetString("TransInUse", "shop/item1");
    ln::Prefs::SetInt("bienhinh_goccay", 1);
    ln::Prefs::Save();
}

void CotTruyen::PlayS(int i) {
    const ln::Ref<ln::AudioSource>* sounds[] = {&sound1, &sound2, &sound3, &sound4, &sound5};
    // i counts from 1 and the array from 0, so 3 gives sounds[2], sound3. The range is tested
    // before indexing, so 0 or 9 falls to sound6.
    const ln::Ref<ln::AudioSource>& s = (i >= 1 && i <= 5) ? *sounds[i - 1] : sound6;
    if (ln::AudioSource* source = s.get()) source->Play();
}

void CotTruyen::FinishStoryAnimation() {
    if (ln::GameObject* loading = loadingPanel.get()) loading->SetActive(true);
    OpenScene("truc1");
}

}  // namespace game
