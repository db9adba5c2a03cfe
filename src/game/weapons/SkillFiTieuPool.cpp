/*
 * Clones the skill shuriken that belongs to the equipped hero skin into one list and hands the
 * copies out in turn. Start does all the setup, and GetFiL only advances the index. There is a
 * single list with no split by side, and no direction is set on the copies here.
 */
#include "game/weapons/SkillFiTieuPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GlobalVariable.h"
#include "game/weapons/WeaponPools.h"

namespace game {

LN_DEFINE_TYPE(SkillFiTieuPool)
void SkillFiTieuPool::Describe(ln::TypeBuilder<SkillFiTieuPool>& t) {
    t.Field("listFi", &SkillFiTieuPool::listFi)
        .Field("l", &SkillFiTieuPool::l)
        .Field("typeFiTieuArr", &SkillFiTieuPool::typeFiTieuArr)
        .Field("maxPool", &SkillFiTieuPool::maxPool)
        .Field("fiTieuTemplate", &SkillFiTieuPool::fiTieuTemplate)
        .Field("typeFiTieuDemo", &SkillFiTieuPool::typeFiTieuDemo);
}

void SkillFiTieuPool::Start() {
    if (!ln::Prefs::HasKey(GlobalVariable::SkinHeroUsed)) ln::Prefs::SetInt(GlobalVariable::SkinHeroUsed, 0);
    fiTieuTemplate = pools::TemplateAt(typeFiTieuArr, ln::Prefs::GetInt(GlobalVariable::SkinHeroUsed), "SkillFiTieuPool");
    // Emptied before the template check, so without a template the pool stays empty and GetFiL
    // returns null.
    listFi.clear();
    l = 0;
    ln::GameObject* shuriken = fiTieuTemplate.get();
    if (!shuriken) return;
    for (int i = 0; i < maxPool; ++i) {
        ln::GameObject* copy = ln::Instantiate(*shuriken, &transform());
        copy->SetActive(false);
        listFi.emplace_back(&copy->transform());
    }
}

ln::Transform* SkillFiTieuPool::GetFiL() { return pools::NextInRotation(listFi, l); }

}  // namespace game
