// The named actions the game reads: the ninja's controls and menu navigation. Keys, gamepad
// buttons, on-screen buttons, the automation console and replays all end up as these.
#pragma once

#include <string_view>

namespace ln {

enum class InputAction : int {
    Left = 0, Right, Jump, Dash, Throw, Disguise, Shield, KillAll, Checkpoint, Pause,
    Up, Down, Confirm, Back,
    Count
};

inline constexpr int kInputActionCount = static_cast<int>(InputAction::Count);

// "left", "right", "jump", "dash", "throw", "disguise", "shield", "killall", "checkpoint",
// "pause", "up", "down", "confirm", "back".
const char* ActionName(InputAction action);
// False when the name is none of the above (names are matched exactly, lower case).
bool ParseAction(std::string_view name, InputAction& out);

}  // namespace ln
