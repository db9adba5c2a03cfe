/*
 * Reparents the listed objects once at wake-up, after which the transform hierarchy carries them.
 */
#include "game/traps/platforms/CarryAlong.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(CarryAlong)

void CarryAlong::Describe(ln::TypeBuilder<CarryAlong>& t) { t.Field("objects", &CarryAlong::objects); }

void CarryAlong::Awake() {
    // Empty references are skipped, and so is this object, which cannot be its own parent.
    for (const auto& ref : objects)
        if (ln::GameObject* go = ref.get(); go && go != &gameObject()) go->transform().SetParent(&transform(), true);
}

}  // namespace game
