/*
 * Hides a chosen heart by deactivating its object, and keeps no count of lives.
 */
#include "game/core/Life.h"

#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(Life)

void Life::Describe(ln::TypeBuilder<Life>& t) {
    t.Field("hearts", &Life::hearts).Message("LifeDown", &Life::LifeDown);
}

void Life::LifeDown(int i) {
    const std::size_t index = i == 1 ? 1 : (i == 2 ? 2 : 0);
    // With only two hearts wired, i = 2 stops here.
    if (index >= hearts.size()) return;
    if (ln::GameObject* heart = hearts[index].get()) heart->SetActive(false);
}

}  // namespace game
