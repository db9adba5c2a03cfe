// What the game reads each frame, in the familiar static form: named actions (held, pressed this
// frame, released this frame), pointers and the device in use. Everything forwards to the
// engine's InputSystem (see InputSystem.h for when state changes and listeners run). Reading
// never creates the system: without one (a test that has no input) nothing is held.
#pragma once

#include <string_view>

#include "engine/input/InputSystem.h"

namespace ln {

class Input {
public:
    static bool GetAction(InputAction a) { return system() && system()->GetAction(a); }
    static bool GetActionDown(InputAction a) { return system() && system()->GetActionDown(a); }
    static bool GetActionUp(InputAction a) { return system() && system()->GetActionUp(a); }
    // By name ("jump"); false for an unknown name.
    static bool GetButton(std::string_view action);
    static bool GetButtonDown(std::string_view action);
    static bool GetButtonUp(std::string_view action);

    // Fingers (and the pressed mouse) on the view, this frame.
    static int touchCount() { return system() ? static_cast<int>(system()->pointers().size()) : 0; }
    // index 0 .. touchCount() - 1.
    static const Pointer& GetTouch(int index) { return system()->pointers().at(static_cast<std::size_t>(index)); }
    static Vec2 mousePosition() { return system() ? system()->mousePosition() : Vec2{}; }
    // The left mouse button (button 0).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // A gamepad was used last (from its first button or stick movement until the screen is
    // touched or clicked again).
    static bool gamepadInUse() { return system() && system()->gamepadInUse(); }
    // The device used last: a key, a gamepad, the mouse's button or a finger (None before any).
    static InputDevice lastDevice() { return system() ? system()->lastDevice() : InputDevice::None; }

    // Creates the input system when there is none (call it from Awake / Start, not from inside
    // physics callbacks).
    static int AddListener(InputSystem::ActionListener l) { return InputSystem::Get().AddActionListener(std::move(l)); }
    static void RemoveListener(int id) {
        if (system()) system()->RemoveActionListener(id);
    }

private:
    static InputSystem* system() { return Engine::Exists() ? Engine::Get().FindSystem<InputSystem>() : nullptr; }
};

}  // namespace ln
