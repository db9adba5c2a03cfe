/*
 * Converts between input actions and their text names through one table.
 */
#include "engine/input/InputAction.h"

namespace ln {
namespace {
// Indexed by the action's numeric value, so each name must sit at its enumerator's position.
constexpr const char* kNames[kInputActionCount] = {"left",  "right",      "jump",  "dash", "throw",
                                                   "disguise", "shield",  "killall", "checkpoint", "pause",
                                                   "up",    "down",       "confirm", "back"};
}

const char* ActionName(InputAction a) {
    const int i = static_cast<int>(a);
    return i >= 0 && i < kInputActionCount ? kNames[i] : "";
}

// The match is exact and case-sensitive; for an unknown name out is left untouched.
bool ParseAction(std::string_view name, InputAction& out) {
    for (int i = 0; i < kInputActionCount; ++i)
        if (name == kNames[i]) {
            out = static_cast<InputAction>(i);
            return true;
        }
    return false;
}

}  // namespace ln
