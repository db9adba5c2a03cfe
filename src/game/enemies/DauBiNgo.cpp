/*
 * Reads the saved disguise in Start and sets the two heads to opposite states, so a later change
 * of disguise does not reach this enemy.
 */
#include "game/enemies/DauBiNgo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GlobalVariable.h"

namespace game {

LN_DEFINE_TYPE(DauBiNgo)

void DauBiNgo::Describe(ln::TypeBuilder<DauBiNgo>& t) {
    t.Field("dauThuong", &DauBiNgo::dauThuong).Field("dauBiNgo", &DauBiNgo::dauBiNgo);
}

void DauBiNgo::Start() {
    const std::string inUse = ln::Prefs::GetString(GlobalVariable::TransInUse);
    const bool pumpkin = inUse == "bienhinh_bingo" || inUse == "bienhinh_bingo2";
    // Each head is checked separately, so one left unset does not stop the other.
    if (ln::Transform* head = dauBiNgo.get()) head->gameObject().SetActive(pumpkin);
    if (ln::Transform* head = dauThuong.get()) head->gameObject().SetActive(!pumpkin);
}

}  // namespace game
