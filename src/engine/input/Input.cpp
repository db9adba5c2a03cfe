/*
 * Answers button queries by action name and mouse queries by button number, using the input
 * system's action and pointer state.
 */
#include "engine/input/Input.h"

namespace ln {

bool Input::GetButton(std::string_view name) {
    // a has no value until ParseAction succeeds, so the && must keep this order.
    InputAction a;
    return ParseAction(name, a) && GetAction(a);
}
bool Input::GetButtonDown(std::string_view name) {
    InputAction a;
    return ParseAction(name, a) && GetActionDown(a);
}
bool Input::GetButtonUp(std::string_view name) {
    InputAction a;
    return ParseAction(name, a) && GetActionUp(a);
}

// Held covers the press frame too, but not the release frame, when only GetMouseButtonUp is true.
// Without a mouse pointer the answer is false.
bool Input::GetMouseButton(int button) {
    const Pointer* p = system() ? system()->FindPointer(InputSystem::kMouseId) : nullptr;
    return button == 0 && p && p->phase != PointerPhase::Ended;
}
bool Input::GetMouseButtonDown(int button) {
    const Pointer* p = system() ? system()->FindPointer(InputSystem::kMouseId) : nullptr;
    return button == 0 && p && p->phase == PointerPhase::Began;
}
bool Input::GetMouseButtonUp(int button) {
    const Pointer* p = system() ? system()->FindPointer(InputSystem::kMouseId) : nullptr;
    return button == 0 && p && p->phase == PointerPhase::Ended;
}

}  // namespace ln
