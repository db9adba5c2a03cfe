/*
 * Turns engine input actions into calls on the ninja's button operations. Start registers a
 * listener that hands each press or release to OnAction, which asks Available whether the matching
 * panel is showing before it calls the ninja. The held_ flags tie the two edges together: a
 * release goes through only if its press did and Update has not dropped it since. OnDestroy takes
 * the listener off again.
 */
#include "game/player/NinjaInputBridge.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "game/core/MainEventsLog.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(NinjaInputBridge)

void NinjaInputBridge::Describe(ln::TypeBuilder<NinjaInputBridge>& t) { t.Field("ninja", &NinjaInputBridge::ninja); }

void NinjaInputBridge::Start() {
    if (!ninja) ninja = GetComponent<NinjaMovementScript>();
    ln::Ref<NinjaInputBridge> self(this);
    // The callback captures a Ref rather than a bare this, so an event that comes after the bridge
    // is gone finds null and does nothing.
    listener_ = ln::Input::AddListener([self](ln::InputAction action, bool pressed) {
        if (NinjaInputBridge* bridge = self.get()) bridge->OnAction(action, pressed);
    });
}

void NinjaInputBridge::OnDestroy() {
    if (listener_ && ln::Engine::Exists()) ln::Input::RemoveListener(listener_);
    listener_ = 0;
}

// The move and jump buttons and the disguise button sit on the control panel; the other skills
// on the skill panel, which hides while the ninja is disguised.
bool NinjaInputBridge::Available(ln::InputAction action) const {
    const NinjaMovementScript* n = ninja.get();
    if (!n || !n->gameObject().activeInHierarchy()) return false;
    const MainEventsLog* log = n->MainEventsLog_script.get();
    // Without a level log there are no panels to ask, so the action counts as available; a missing
    // panel likewise blocks nothing.
    if (!log) return true;
    const ln::GameObject* controls = log->PlayCanvas.get();
    if (controls && !controls->activeInHierarchy()) return false;
    switch (action) {
        case ln::InputAction::Dash:
        case ln::InputAction::Throw:
        case ln::InputAction::Shield:
        case ln::InputAction::KillAll:
        case ln::InputAction::Checkpoint: {
            const ln::GameObject* skills = log->PlaySkillsCanvas.get();
            return !skills || skills->activeInHierarchy();
        }
        default: return true;
    }
}

// Controls taken away drop what was held, as hidden buttons do.
void NinjaInputBridge::Update() {
    // Dropping a flag calls no release on the ninja. If Right is held when the panel hides, the
    // later release finds its flag false and is ignored, and Right needs a fresh press once the
    // panel is back.
    for (int i = 0; i < ln::kInputActionCount; ++i)
        if (held_[static_cast<std::size_t>(i)] && !Available(static_cast<ln::InputAction>(i))) held_[static_cast<std::size_t>(i)] = false;
}

void NinjaInputBridge::OnAction(ln::InputAction action, bool pressed) {
    NinjaMovementScript* n = ninja.get();
    const auto slot = static_cast<std::size_t>(action);
    if (!n || slot >= held_.size()) return;
    if (pressed) {
        if (!Available(action)) return;
        held_[slot] = true;
    } else {
        if (!held_[slot]) return;
        // Cleared before the panel check, so a release that comes while the panel is hidden cannot
        // leave the slot set.
        held_[slot] = false;
        if (!Available(action)) return;
    }
    switch (action) {
        case ln::InputAction::Left: pressed ? n->Button_Left_press() : n->Button_Left_release(); break;
        case ln::InputAction::Right: pressed ? n->Button_Right_press() : n->Button_Right_release(); break;
        case ln::InputAction::Jump: pressed ? n->Button_Jump_press() : n->Button_Jump_release(); break;
        case ln::InputAction::Dash: if (pressed) n->Button_Dash_press(); break;
        case ln::InputAction::Throw: if (pressed) n->Button_Fi_press(); break;
        case ln::InputAction::Disguise: if (pressed) n->Button_Trans_press(); break;
        case ln::InputAction::Shield: if (pressed) n->Button_Skill_Shield_Press(); break;
        case ln::InputAction::KillAll: if (pressed) n->Button_Skill_KillAll_press(); break;
        case ln::InputAction::Checkpoint: pressed ? n->Button_Check_press() : n->Button_Check_release(); break;
        default: break;
    }
}

}  // namespace game
