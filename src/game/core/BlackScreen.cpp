/*
 * Passes the fade animation's events on to the run controller. The tagged object is looked up
 * again at each event, and the event does nothing when that object or its MainEventsLog is absent.
 */
#include "game/core/BlackScreen.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/MainEventsLog.h"

namespace game {

LN_DEFINE_TYPE(BlackScreen)

void BlackScreen::Describe(ln::TypeBuilder<BlackScreen>& t) {
    t.Message("okmen", &BlackScreen::okmen).Message("okmenlv1", &BlackScreen::okmenlv1);
}

namespace {
MainEventsLog* Controller() {
    ln::GameObject* go = ln::GameObject::FindWithTag("MainEventLog");
    return go ? go->GetComponent<MainEventsLog>() : nullptr;
}
}  // namespace

void BlackScreen::okmen() {
    if (MainEventsLog* m = Controller()) m->FadeInDone();
}

void BlackScreen::okmenlv1(int i) {
    if (MainEventsLog* m = Controller()) m->FadeInDonelv1(i);
}

}  // namespace game
