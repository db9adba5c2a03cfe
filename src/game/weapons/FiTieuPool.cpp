/*
 * Clones the equipped weapon's template into two lists up front, so that a throw only has to pick
 * a copy. Start loads the lists and resets both indexes; GetFiL and GetFiR then step through them,
 * each with its own index, so throws to one side do not advance the other.
 */
#include "game/weapons/FiTieuPool.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GlobalVariable.h"
#include "game/weapons/FiTieu.h"
#include "game/weapons/WeaponPools.h"

namespace game {

LN_DEFINE_TYPE(FiTieuPool)
void FiTieuPool::Describe(ln::TypeBuilder<FiTieuPool>& t) {
    t.Field("FiL", &FiTieuPool::FiL)
        .Field("FiR", &FiTieuPool::FiR)
        .Field("GoldFiL", &FiTieuPool::GoldFiL)
        .Field("GoldFiR", &FiTieuPool::GoldFiR)
        .Field("l", &FiTieuPool::l)
        .Field("r", &FiTieuPool::r)
        .Field("typeFiTieuArr", &FiTieuPool::typeFiTieuArr)
        .Field("maxPool", &FiTieuPool::maxPool)
        .Field("typeFiTieuDemo", &FiTieuPool::typeFiTieuDemo);
}

void FiTieuPool::Start() {
    LoadFiTieu();
    l = r = 0;
}

ln::GameObject* FiTieuPool::GetFiTieuTemplate() {
    if (!ln::Prefs::HasKey(GlobalVariable::TypeFiTieuUsed)) ln::Prefs::SetInt(GlobalVariable::TypeFiTieuUsed, 0);
    const int i = ln::Prefs::GetInt(GlobalVariable::TypeFiTieuUsed);
    // The log counts from 1, so a stored 0 reads "TypeFiTieu: 1"; it shows the stored value even
    // when TemplateAt falls back to the first template.
    ln::Log::Line("TypeFiTieu: " + std::to_string(i + 1));
    return pools::TemplateAt(typeFiTieuArr, i, "FiTieuPool");
}

void FiTieuPool::LoadFiTieu() {
    ln::GameObject* shuriken = GetFiTieuTemplate();
    // Emptied before the early return, so a failed load leaves lists for which the getters return
    // null.
    FiL.clear();
    FiR.clear();
    if (!shuriken || maxPool <= 0) return;
    for (int i = 0; i < maxPool; ++i) {
        ln::GameObject* copy = ln::Instantiate(*shuriken, &transform());
        copy->SetActive(false);
        // Only the left copies are turned; the right ones keep the direction the template has.
        if (auto* fi = copy->GetComponent<FiTieu>()) fi->SetLeftDir();
        FiL.emplace_back(&copy->transform());
    }
    for (int i = 0; i < maxPool; ++i) {
        ln::GameObject* copy = ln::Instantiate(*shuriken, &transform());
        copy->SetActive(false);
        FiR.emplace_back(&copy->transform());
    }
}

ln::Transform* FiTieuPool::GetFiL() { return pools::NextInRotation(FiL, l); }
ln::Transform* FiTieuPool::GetFiR() { return pools::NextInRotation(FiR, r); }

}  // namespace game
