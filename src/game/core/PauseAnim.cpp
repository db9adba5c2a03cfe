/*
 * Lets the animation event "ps" set `pausing` on the MainEventsLog found by tag; without that
 * object or component the event does nothing.
 */
#include "game/core/PauseAnim.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/MainEventsLog.h"

namespace game {

LN_DEFINE_TYPE(PauseAnim)

void PauseAnim::Describe(ln::TypeBuilder<PauseAnim>& t) { t.Message("ps", &PauseAnim::ps); }

void PauseAnim::ps() {
    ln::GameObject* go = ln::GameObject::FindWithTag("MainEventLog");
    if (MainEventsLog* m = go ? go->GetComponent<MainEventsLog>() : nullptr) m->pausing = true;
}

}  // namespace game
