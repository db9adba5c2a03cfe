/*
 * Builds the table of key and gamepad names for the actions and answers lookups in both
 * directions. Load starts from Defaults and puts the asset file and then the profile text over it,
 * both through Apply, which takes a whole document or nothing. BindKey and BindGamepad edit the
 * table in memory, and SaveToPrefs turns it into text with ToJson, the same shape Apply reads
 * back.
 */
#include "engine/input/InputBindings.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/JsonText.h"
#include "engine/prefs/Prefs.h"

namespace ln {

// No two play actions share a control here, but a play action and a menu action may: Space is both
// Jump and Confirm, and gamepad "b" is both Throw and Back.
InputBindings InputBindings::Defaults() {
    InputBindings b;
    auto set = [&](InputAction a, std::vector<std::string> keys, std::vector<std::string> pad) {
        b.Set(a, {std::move(keys), std::move(pad)});
    };
    set(InputAction::Left, {"Left", "A"}, {"dpleft", "leftx-"});
    set(InputAction::Right, {"Right", "D"}, {"dpright", "leftx+"});
    set(InputAction::Jump, {"Space", "Up", "W"}, {"a"});
    set(InputAction::Dash, {"Left Shift", "J"}, {"x"});
    set(InputAction::Throw, {"K"}, {"b"});
    set(InputAction::Disguise, {"L"}, {"y"});
    set(InputAction::Shield, {"U"}, {"leftshoulder"});
    set(InputAction::KillAll, {"I"}, {"rightshoulder"});
    set(InputAction::Checkpoint, {"O"}, {"lefttrigger+"});
    set(InputAction::Pause, {"Escape", "P"}, {"start"});
    set(InputAction::Up, {"Up", "W"}, {"dpup", "lefty-"});
    set(InputAction::Down, {"Down", "S"}, {"dpdown", "lefty+"});
    set(InputAction::Confirm, {"Return", "Space"}, {"a"});
    set(InputAction::Back, {"Escape", "Backspace"}, {"b"});
    return b;
}

bool InputBindings::Apply(const nlohmann::json& j, std::string& err) {
    if (!j.is_object()) {
        err = "bindings must be an object of actions";
        return false;
    }
    // The work is done on a copy, so an error in a later entry leaves the current bindings as they
    // were, earlier entries included.
    InputBindings next = *this;
    for (auto it = j.begin(); it != j.end(); ++it) {
        InputAction a;
        if (!ParseAction(it.key(), a)) {
            err = "unknown action '" + it.key() + "'";
            return false;
        }
        const auto& v = it.value();
        if (!v.is_object()) {
            err = "action '" + it.key() + "' must be an object with \"keys\" and \"gamepad\"";
            return false;
        }
        // Starting from the current binding lets an entry give just one part:
        // {"jump":{"keys":["Z"]}} over the defaults leaves the gamepad list at "a". An empty list
        // is accepted and unbinds that part.
        ActionBinding ab = Get(a);
        for (const char* part : {"keys", "gamepad"}) {
            if (!v.contains(part)) continue;
            const auto& list = v[part];
            if (!list.is_array() || !std::all_of(list.begin(), list.end(), [](const auto& e) { return e.is_string(); })) {
                err = "action '" + it.key() + "': \"" + part + "\" must be a list of names";
                return false;
            }
            // part is a char pointer, so it is made a string to compare the text and not the
            // address.
            auto& dst = std::string(part) == "keys" ? ab.keys : ab.gamepad;
            dst.clear();
            for (const auto& e : list) dst.push_back(e.get<std::string>());
        }
        next.Set(a, std::move(ab));
    }
    *this = std::move(next);
    return true;
}

// The output holds both lists of every action, even empty ones. Once it is saved, the profile
// therefore overrides the asset file and the defaults completely.
nlohmann::json InputBindings::ToJson() const {
    nlohmann::json j = nlohmann::json::object();
    for (int i = 0; i < kInputActionCount; ++i) {
        const auto& b = bindings_[static_cast<std::size_t>(i)];
        j[ActionName(static_cast<InputAction>(i))] = {{"keys", b.keys}, {"gamepad", b.gamepad}};
    }
    return j;
}

void InputBindings::SaveToPrefs() const { Prefs::SetString("InputBindings", ToJson().dump()); }

InputBindings InputBindings::Load() {
    InputBindings b = Defaults();
    std::error_code ec;
    // With an error code, exists does not throw on a file system error; the file then counts as
    // absent.
    if (std::filesystem::exists(Assets::Path("input/bindings.json"), ec)) {
        nlohmann::json j;
        std::string err;
        if (!Assets::LoadJson("input/bindings.json", j, err) || !b.Apply(j, err))
            Log::Error("input bindings file: " + err);
    }
    // The profile comes last so that it wins. When Apply refuses it, b still holds what the
    // earlier steps built.
    if (Prefs::HasKey("InputBindings")) {
        std::string err;
        nlohmann::json j;
        std::string parseErr;
        if (!JsonText::Parse(Prefs::GetString("InputBindings"), j, parseErr))
            Log::Error("the profile's InputBindings is not JSON (" + parseErr + "); the defaults stay");
        else if (!b.Apply(j, err)) Log::Error("the profile's InputBindings: " + err);
    }
    return b;
}

// Relies on the order of the enum: a new play action has to stand before Pause, a menu action
// after it.
bool InputBindings::IsPlayAction(InputAction a) { return static_cast<int>(a) <= static_cast<int>(InputAction::Pause); }

namespace {
// Erasing first keeps the name from standing in the list twice. With "Z", {"Space", "Up", "W"}
// becomes {"Z", "Up", "W"}, and an empty list becomes {"Z"}.
void MakeFirst(std::vector<std::string>& list, const std::string& name) {
    std::erase(list, name);
    if (list.empty()) list.push_back(name);
    else list.front() = name;
}
}  // namespace

// Taking a key can leave another play action without one: with the defaults, giving "K" to Jump
// empties the keys of Throw. Nothing is stored until SaveToPrefs is called.
void InputBindings::BindKey(InputAction a, const std::string& key) {
    if (IsPlayAction(a))
        for (int i = 0; i < kInputActionCount; ++i)
            if (static_cast<InputAction>(i) != a && IsPlayAction(static_cast<InputAction>(i))) std::erase(bindings_[static_cast<std::size_t>(i)].keys, key);
    MakeFirst(bindings_[static_cast<std::size_t>(a)].keys, key);
}

// Same rule as BindKey, on the gamepad lists: giving "b" to Jump takes it from Throw, while Back
// keeps it.
void InputBindings::BindGamepad(InputAction a, const std::string& control) {
    if (IsPlayAction(a))
        for (int i = 0; i < kInputActionCount; ++i)
            if (static_cast<InputAction>(i) != a && IsPlayAction(static_cast<InputAction>(i)))
                std::erase(bindings_[static_cast<std::size_t>(i)].gamepad, control);
    MakeFirst(bindings_[static_cast<std::size_t>(a)].gamepad, control);
}

// Names match exactly, and the result follows the order of the enum. With the defaults "Space"
// gives Jump, then Confirm; an unknown key gives an empty list.
void InputBindings::ActionsForKey(std::string_view key, std::vector<InputAction>& out) const {
    out.clear();
    for (int i = 0; i < kInputActionCount; ++i)
        for (const auto& k : bindings_[static_cast<std::size_t>(i)].keys)
            if (k == key) out.push_back(static_cast<InputAction>(i));
}

void InputBindings::ActionsForGamepad(std::string_view control, std::vector<InputAction>& out) const {
    out.clear();
    for (int i = 0; i < kInputActionCount; ++i)
        for (const auto& k : bindings_[static_cast<std::size_t>(i)].gamepad)
            if (k == control) out.push_back(static_cast<InputAction>(i));
}

}  // namespace ln
