/*
 * Gives event calls that have no target yet the object carrying a given tag. Awake runs Bind once;
 * Bind looks the object up, gathers the event triggers, buttons, sliders and toggles under its own
 * object and passes each of their call lists to BindUnbound. Calls that already have a target are
 * left alone, so Bind can be run again and then handles only what is still unbound.
 */
#include "game/core/BindCallsToTag.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace game {

LN_DEFINE_TYPE(BindCallsToTag)

void BindCallsToTag::Describe(ln::TypeBuilder<BindCallsToTag>& t) {
    t.Field("tag", &BindCallsToTag::tag).Message("Bind", &BindCallsToTag::Bind);
}

namespace {
// Binds the calls without a target to `target`. A bound call is checked as a call read from data
// is: an operation that no component of the target declares is an error, logged once here.
int BindUnbound(std::vector<ln::PersistentCall>& calls, ln::GameObject* target, const ln::Component& owner,
                const char* field) {
    int n = 0;
    for (auto& c : calls)
        if (!c.target) {
            c.target = target;
            // The id is made from the name only when the call has none, and the check below needs
            // it.
            if (!c.methodId) c.methodId = ln::InternName(c.method);
            // A failed check only logs: the call stays bound and is counted.
            if (!ln::DeclaresOperation(*target, c.methodId))
                ln::Log::Error("BindCallsToTag: " + owner.GetType().name() + "." + field + " on '" + owner.gameObject().path() +
                               "' calls '" + c.method + "', which no component of '" + target->name + "' declares");
            ++n;
        }
    return n;
}
}  // namespace

void BindCallsToTag::Awake() {
    // Bind returns 0 both when the tagged object is missing and when nothing was unbound; the
    // second lookup tells them apart, so only the first case warns.
    if (Bind() == 0 && !ln::GameObject::FindWithTag(tag))
        ln::Log::Warning("BindCallsToTag on '" + gameObject().name + "': no active object is tagged '" + tag + "'");
}

int BindCallsToTag::Bind() {
    ln::GameObject* target = ln::GameObject::FindWithTag(tag);
    // Without a target nothing is touched, so the calls stay open for a later Bind.
    if (!target) return 0;
    int n = 0;
    std::vector<ln::EventTrigger*> triggers;
    gameObject().GetComponentsInChildren(triggers, true);
    for (ln::EventTrigger* e : triggers)
        n += BindUnbound(e->pointerDown.persistentCalls, target, *e, "pointerDown") +
             BindUnbound(e->pointerUp.persistentCalls, target, *e, "pointerUp") +
             BindUnbound(e->pointerEnter.persistentCalls, target, *e, "pointerEnter") +
             BindUnbound(e->pointerExit.persistentCalls, target, *e, "pointerExit") +
             BindUnbound(e->pointerClick.persistentCalls, target, *e, "pointerClick");
    std::vector<ln::Button*> buttons;
    gameObject().GetComponentsInChildren(buttons, true);
    for (ln::Button* b : buttons) n += BindUnbound(b->onClick.persistentCalls, target, *b, "onClick");
    std::vector<ln::Slider*> sliders;
    gameObject().GetComponentsInChildren(sliders, true);
    for (ln::Slider* s : sliders) n += BindUnbound(s->onValueChanged.persistentCalls, target, *s, "onValueChanged");
    std::vector<ln::Toggle*> toggles;
    gameObject().GetComponentsInChildren(toggles, true);
    for (ln::Toggle* t : toggles) n += BindUnbound(t->onValueChanged.persistentCalls, target, *t, "onValueChanged");
    // Counts the calls bound by this run only; a repeat with nothing new returns 0.
    return n;
}

}  // namespace game
