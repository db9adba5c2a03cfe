/*
 * Activates the ShowItem objects first and deactivates the HireItems objects second, so an object
 * in both lists ends up inactive. Unset entries are skipped, and empty lists do nothing.
 */
#include "game/lobby/MainBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(MainBtn)

void MainBtn::Describe(ln::TypeBuilder<MainBtn>& t) {
    t.Field("ShowItem", &MainBtn::ShowItem).Field("HireItems", &MainBtn::HireItems).Message("HireAndShow", &MainBtn::HireAndShow);
}

void MainBtn::HireAndShow() {
    for (const auto& item : ShowItem)
        if (ln::GameObject* go = item.get()) go->SetActive(true);
    for (const auto& item : HireItems)
        if (ln::GameObject* go = item.get()) go->SetActive(false);
}

}  // namespace game
