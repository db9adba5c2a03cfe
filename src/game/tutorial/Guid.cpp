/*
 * Closes a hint panel when its control is pressed: the press clears pausing on the level run and
 * destroys the panel, while Start looks the run up by tag if no reference was set.
 */
#include "game/tutorial/Guid.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/MainEventsLog.h"

namespace game {

LN_DEFINE_TYPE(Guid)

void Guid::Describe(ln::TypeBuilder<Guid>& t) {
    t.Field("mainEventLogScript", &Guid::mainEventLogScript).Field("guid", &Guid::guid);
    t.Message("OnPress_IE", &Guid::OnPress_IE);
}

void Guid::Start() {
    if (!mainEventLogScript)
        if (ln::GameObject* run = ln::GameObject::FindWithTag("MainEventLog")) mainEventLogScript = run->GetComponent<MainEventsLog>();
}

void Guid::OnPress_IE(int /*touchIndex*/) {
    if (MainEventsLog* run = mainEventLogScript.get()) run->pausing = false;
    if (ln::GameObject* panel = guid.get()) ln::Destroy(panel);
}

}  // namespace game
