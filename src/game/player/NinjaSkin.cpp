/*
 * Turns the saved hero choice into an index and uses it to pick one visual and one effect from two
 * parallel lists. Both lookups read the preference again and store it in skinName, so neither
 * depends on the other having run first. The lists must therefore keep the same hero order as the
 * enum.
 */
#include "game/player/NinjaSkin.h"

#include "engine/anim/AnimCodec.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GlobalVariable.h"

namespace game {

LN_DEFINE_TYPE(NinjaSkin)

void NinjaSkin::Describe(ln::TypeBuilder<NinjaSkin>& t) {
    t.Field("skinList", &NinjaSkin::skinList)
        .Field("skinName", &NinjaSkin::skinName)
        .Field("isDie", &NinjaSkin::isDie)
        .Field("dieController", &NinjaSkin::dieController)
        .Field("ninjaAnim", &NinjaSkin::ninjaAnim)
        .Field("skillKillAllHeroNormalVfx", &NinjaSkin::skillKillAllHeroNormalVfx);
}

SkinHero NinjaSkin::GetPlayerSkinName() const {
    // The key test tells a choice that was never saved from a stored number, so a new player gets
    // a definite hero.
    if (!ln::Prefs::HasKey(GlobalVariable::SkinHeroUsed)) return SkinHero::LEO;
    return SkinHeroFromInt(ln::Prefs::GetInt(GlobalVariable::SkinHeroUsed));
}

ln::Animator* NinjaSkin::GetSkinAnimator() {
    skinName = GetPlayerSkinName();
    // The whole list is walked because the other visuals must be switched off too: with hero 2 of
    // four, entries 0, 1 and 3 go off and 2 goes on. An empty slot is skipped; if it is the
    // equipped hero's, ninjaAnim keeps its earlier value.
    for (std::size_t i = 0; i < skinList.size(); ++i) {
        ln::GameObject* visual = skinList[i].get();
        if (!visual) continue;
        if (static_cast<int>(i) == static_cast<int>(skinName)) {
            visual->SetActive(true);
            ninjaAnim = visual->GetComponentInChildren<ln::Animator>(true);
            // isDie is read only during this call, so setting it later does not swap the
            // controller until the next call.
            if (isDie)
                if (ln::Animator* a = ninjaAnim.get()) a->SetRuntimeAnimatorController(dieController);
        } else {
            visual->SetActive(false);
        }
    }
    return ninjaAnim.get();
}

ln::ParticleSystem* NinjaSkin::GetPartcleSystemKillAllSkill() {
    skinName = GetPlayerSkinName();
    const int i = static_cast<int>(skinName);
    // The number comes from saved data and the list from the scene, so the range is checked before
    // indexing.
    if (i < 0 || i >= static_cast<int>(skillKillAllHeroNormalVfx.size())) return nullptr;
    return skillKillAllHeroNormalVfx[static_cast<std::size_t>(i)].get();
}

}  // namespace game
