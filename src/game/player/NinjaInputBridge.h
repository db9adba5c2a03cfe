// Keyboard and gamepad play the ninja the way the HUD's buttons do: each input action held or
// let go calls the ninja's input operation of the matching button (left, right, jump, dash, throw,
// disguise, shield, kill-all, checkpoint). Like a finger on a hidden button, an action pressed
// while the level has taken the controls away (fade-in, death, finish, pause) does nothing, and
// its release does nothing either; the skill actions also wait while the skill buttons are hidden
// (while disguised).
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/InputAction.h"

namespace game {

class NinjaMovementScript;

class NinjaInputBridge : public ln::Behaviour {
    LN_TYPE(NinjaInputBridge, ln::Behaviour)

public:
    ln::Ref<NinjaMovementScript> ninja;  // null: the ninja on this object

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnAction(ln::InputAction action, bool pressed);
    bool Available(ln::InputAction action) const;

    int listener_ = 0;
    std::array<bool, ln::kInputActionCount> held_{};  // pressed while the controls were there
};

}  // namespace game
