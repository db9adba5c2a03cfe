/*
 * Each time the set is shown, it hides all its pictures and then lights the one at the stored hero
 * index, so a change of hero made meanwhile leaves no old picture on.
 */
#include "game/shop/SkinHeroUISelect.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GlobalVariable.h"

namespace game {

LN_DEFINE_TYPE(SkinHeroUISelect)

void SkinHeroUISelect::Describe(ln::TypeBuilder<SkinHeroUISelect>& t) {
    t.Field("skinHero", &SkinHeroUISelect::skinHero).Message("HideSkinHero", &SkinHeroUISelect::HideSkinHero);
}

void SkinHeroUISelect::OnEnable() {
    HideSkinHero();
    if (skinHero.empty()) return;
    int hero = ln::Prefs::GetInt(GlobalVariable::SkinHeroUsed);
    // With four pictures, a stored 4 or -1 becomes 0, which exists because an empty set has
    // already returned.
    if (hero < 0 || hero >= static_cast<int>(skinHero.size())) hero = 0;
    if (ln::GameObject* picture = skinHero[static_cast<std::size_t>(hero)].get()) picture->SetActive(true);
}

void SkinHeroUISelect::HideSkinHero() {
    for (const auto& picture : skinHero)
        if (ln::GameObject* p = picture.get()) p->SetActive(false);
}

}  // namespace game
