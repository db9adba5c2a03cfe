// Which keys and gamepad controls drive each action. Bindings are data: the code defaults below,
// overridden by assets/input/bindings.json when it exists, overridden by the player's own choice
// kept in the profile under "InputBindings" (a JSON text of the same shape):
//
//   {"jump": {"keys": ["Space", "Up", "W"], "gamepad": ["a"]}, ...}
//
// Keys are the platform's key names ("Left", "A", "Space", "Left Shift", "Escape"). Gamepad
// entries are button names ("a", "b", "x", "y", "start", "back", "leftshoulder", "dpleft", ...)
// or an axis with a direction ("leftx-", "leftx+", "lefty-", "lefty+", "lefttrigger+",
// "righttrigger+"), held when the axis is past half way.
#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace ln {

struct ActionBinding {
    std::vector<std::string> keys;
    std::vector<std::string> gamepad;
    bool operator==(const ActionBinding&) const = default;
};

class InputBindings {
public:
    // The code defaults.
    static InputBindings Defaults();
    // Defaults, then the asset file, then the profile's "InputBindings" (bad data is logged and
    // skipped, the rest kept).
    static InputBindings Load();

    const ActionBinding& Get(InputAction a) const { return bindings_[static_cast<std::size_t>(a)]; }
    void Set(InputAction a, ActionBinding b) { bindings_[static_cast<std::size_t>(a)] = std::move(b); }

    // Rebinding from a controls screen: the key (or gamepad control) becomes the action's first
    // one, in place of the one that was first; its other entries stay. A play action takes the
    // control away from every other play action that had it, so one key never jumps and dashes
    // at once; the menu actions (up, down, confirm, back) keep theirs, as Space stays confirm
    // while it jumps.
    void BindKey(InputAction a, const std::string& key);
    void BindGamepad(InputAction a, const std::string& control);
    // left .. pause: the ninja's controls and the pause, as opposed to menu navigation.
    static bool IsPlayAction(InputAction a);

    // Reads the actions present in j (others unchanged). False with err on a malformed entry
    // (nothing is changed then).
    bool Apply(const nlohmann::json& j, std::string& err);
    nlohmann::json ToJson() const;
    // Writes the bindings into the profile under "InputBindings" (the caller saves the profile).
    void SaveToPrefs() const;

    // Actions bound to a key / gamepad control (written into out, which is cleared first).
    void ActionsForKey(std::string_view key, std::vector<InputAction>& out) const;
    void ActionsForGamepad(std::string_view control, std::vector<InputAction>& out) const;

    bool operator==(const InputBindings&) const = default;

private:
    std::array<ActionBinding, kInputActionCount> bindings_;
};

}  // namespace ln
