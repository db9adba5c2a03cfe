// What the game reads each frame, in the familiar static form: named actions (held, pressed this
// frame, released this frame), pointers and the device in use. Everything forwards to the
// engine's InputSystem (see InputSystem.h for when state changes and listeners run).
#pragma once

#include <string_view>

#include "engine/input/InputSystem.h"

namespace ln {

class Input {
public:
    static bool GetAction(InputAction a) { return InputSystem::Get().GetAction(a); }
    static bool GetActionDown(InputAction a) { return InputSystem::Get().GetActionDown(a); }
    static bool GetActionUp(InputAction a) { return InputSystem::Get().GetActionUp(a); }
    // By name ("jump"); false for an unknown name.
    static bool GetButton(std::string_view action);
    static bool GetButtonDown(std::string_view action);
    static bool GetButtonUp(std::string_view action);

    // Fingers (and the pressed mouse) on the view, this frame.
    static int touchCount() { return static_cast<int>(InputSystem::Get().pointers().size()); }
    static const Pointer& GetTouch(int index) { return InputSystem::Get().pointers().at(static_cast<std::size_t>(index)); }
    static Vec2 mousePosition() { return InputSystem::Get().mousePosition(); }
    // The left mouse button (button 0).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // The touch overlay hides while this is true (a gamepad was used last).
    static bool gamepadInUse() { return InputSystem::Get().gamepadInUse(); }

    static int AddListener(InputSystem::ActionListener l) { return InputSystem::Get().AddActionListener(std::move(l)); }
    static void RemoveListener(int id) { InputSystem::Get().RemoveActionListener(id); }
};

}  // namespace ln
