// The words of a hint, for the device the player is using: touchText while he plays with touches
// (or the mouse on the on-screen buttons), keysText with keys or a gamepad, where each {action}
// (one of the action names: {jump}, {dash}, {left} ...) reads as the first key or gamepad control
// bound to it, so a rebound key shows as the player set it. Chosen again whenever the device
// changes, also while a hint holds the game still.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"

namespace ln {
class Text;
}

namespace game {

class HintText : public ln::Behaviour {
    LN_TYPE(HintText, ln::Behaviour)

public:
    ln::Ref<ln::Text> text;  // where the words go (this object's own Text when not set)
    std::string touchText;
    std::string keysText;

    void Start() override;
    void Update() override;

    // keysText with its {action} names read for the keyboard (gamepad false) or the gamepad.
    std::string ForKeys(bool gamepad) const;
    // How a gamepad control reads on screen ("x" -> "X", "leftshoulder" -> "LB").
    static std::string PadLabel(const std::string& control);

private:
    void Show(ln::InputDevice device);

    bool shown_ = false;
    ln::InputDevice device_ = ln::InputDevice::None;
};

}  // namespace game
