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
int BindUnbound(std::vector<ln::PersistentCall>& calls, ln::GameObject* target) {
    int n = 0;
    for (auto& c : calls)
        if (!c.target) {
            c.target = target;
            ++n;
        }
    return n;
}
}  // namespace

void BindCallsToTag::Awake() {
    if (Bind() == 0 && !ln::GameObject::FindWithTag(tag))
        ln::Log::Warning("BindCallsToTag on '" + gameObject().name + "': no active object is tagged '" + tag + "'");
}

int BindCallsToTag::Bind() {
    ln::GameObject* target = ln::GameObject::FindWithTag(tag);
    if (!target) return 0;
    int n = 0;
    std::vector<ln::EventTrigger*> triggers;
    gameObject().GetComponentsInChildren(triggers, true);
    for (ln::EventTrigger* e : triggers)
        for (auto* ev : {&e->pointerDown, &e->pointerUp, &e->pointerEnter, &e->pointerExit, &e->pointerClick})
            n += BindUnbound(ev->persistentCalls, target);
    std::vector<ln::Button*> buttons;
    gameObject().GetComponentsInChildren(buttons, true);
    for (ln::Button* b : buttons) n += BindUnbound(b->onClick.persistentCalls, target);
    std::vector<ln::Slider*> sliders;
    gameObject().GetComponentsInChildren(sliders, true);
    for (ln::Slider* s : sliders) n += BindUnbound(s->onValueChanged.persistentCalls, target);
    std::vector<ln::Toggle*> toggles;
    gameObject().GetComponentsInChildren(toggles, true);
    for (ln::Toggle* t : toggles) n += BindUnbound(t->onValueChanged.persistentCalls, target);
    return n;
}

}  // namespace game
