// The player's arrangement of the on-screen controls, kept in the profile under
// "Settings.TouchControls" as a JSON text, one entry per button the player changed:
//
//   {"Button_Jump": {"position": [-150, 150], "scale": 1.2, "opacity": 0.4}, ...}
//
// position: where the button sits (its anchored position, canvas units from its corner of the
// screen's safe area); scale: its size against the HUD's (kMinScale .. kMaxScale); opacity: how
// solid it shows at rest (0.15 .. 1). Each part is optional: a missing one keeps the HUD's.
// A damaged entry is logged and left out; the others are kept.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace game {

struct ControlPlacement {
    std::optional<ln::Vec2> position;
    std::optional<float> scale;
    std::optional<float> opacity;
    bool operator==(const ControlPlacement&) const = default;
};

class ControlsLayout {
public:
    static constexpr const char* kPrefsKey = "Settings.TouchControls";
    static constexpr float kMinScale = 0.7f;
    static constexpr float kMaxScale = 1.5f;
    static constexpr float kMinOpacity = 0.15f;

    std::map<std::string, ControlPlacement> buttons;

    // The profile's layout (empty when there is none or it is not JSON; the fault is logged).
    static ControlsLayout Load();
    // Reads a layout; entries that are not as above are skipped, each named in `errors`
    // (one line each); scales and opacities out of range are clamped.
    static ControlsLayout FromJson(const nlohmann::json& j, std::string& errors);
    nlohmann::json ToJson() const;
    // Writes the layout into the profile and saves it (an empty layout removes the key).
    void Save() const;

    bool operator==(const ControlsLayout&) const = default;
};

}  // namespace game
