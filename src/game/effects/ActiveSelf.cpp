/*
 * Records a hierarchy once in Awake and reactivates the recorded objects on each enable; objects
 * added later are not in the list.
 */
#include "game/effects/ActiveSelf.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(ActiveSelf)
void ActiveSelf::Describe(ln::TypeBuilder<ActiveSelf>& t) { t.Field("childs", &ActiveSelf::childs); }

void ActiveSelf::Awake() {
    std::vector<ln::Transform*> all;
    // Passing true takes in inactive children as well.
    gameObject().GetComponentsInChildren<ln::Transform>(all, true);
    childs.assign(all.begin(), all.end());
}

void ActiveSelf::OnEnable() {
    for (const auto& t : childs)
        if (ln::Transform* c = t.get()) c->gameObject().SetActive(true);
}

}  // namespace game
