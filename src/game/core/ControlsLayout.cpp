/*
 * Converts the player's button arrangement to and from JSON and moves it between memory and the
 * profile. Load runs the stored text through FromJson, which checks and clamps each part, so
 * damaged text gives an empty or partial layout instead of an exception. ToJson writes the same
 * shape that FromJson reads.
 */
#include "game/core/ControlsLayout.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace game {

namespace {
// The type is tested first because get<double> throws on a value that is not a number, such as a
// string.
bool Finite(const nlohmann::json& v) { return v.is_number() && std::isfinite(v.get<double>()); }
}  // namespace

ControlsLayout ControlsLayout::FromJson(const nlohmann::json& j, std::string& errors) {
    ControlsLayout out;
    if (!j.is_object()) {
        errors += "the controls layout must be an object of buttons\n";
        return out;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const nlohmann::json& e = it.value();
        const std::string where = "button '" + it.key() + "'";
        if (!e.is_object()) {
            errors += where + ": must be an object\n";
            continue;
        }
        ControlPlacement p;
        // A bad part drops the whole entry, but the remaining parts are still checked so that each
        // fault is reported. {"scale": "big", "opacity": 0.4} is left out entirely, while
        // {"scale": 2, "opacity": 0.05} is kept as 1.5 and 0.15.
        bool good = true;
        if (e.contains("position")) {
            const auto& v = e["position"];
            if (v.is_array() && v.size() == 2 && Finite(v[0]) && Finite(v[1]) && std::abs(v[0].get<double>()) < 1e5 &&
                std::abs(v[1].get<double>()) < 1e5) {
                p.position = ln::Vec2(v[0].get<float>(), v[1].get<float>());
            } else {
                errors += where + ": \"position\" must be [x, y]\n";
                good = false;
            }
        }
        if (e.contains("scale")) {
            if (Finite(e["scale"])) p.scale = std::clamp(e["scale"].get<float>(), kMinScale, kMaxScale);
            else {
                errors += where + ": \"scale\" must be a number\n";
                good = false;
            }
        }
        if (e.contains("opacity")) {
            if (Finite(e["opacity"])) p.opacity = std::clamp(e["opacity"].get<float>(), kMinOpacity, 1.0f);
            else {
                errors += where + ": \"opacity\" must be a number\n";
                good = false;
            }
        }
        if (good) out.buttons[it.key()] = p;
    }
    return out;
}

nlohmann::json ControlsLayout::ToJson() const {
    // Starts as an object because a default json value is null, which FromJson would refuse for an
    // empty layout.
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [name, p] : buttons) {
        nlohmann::json e = nlohmann::json::object();
        if (p.position) e["position"] = {p.position->x, p.position->y};
        if (p.scale) e["scale"] = *p.scale;
        if (p.opacity) e["opacity"] = *p.opacity;
        j[name] = std::move(e);
    }
    return j;
}

ControlsLayout ControlsLayout::Load() {
    if (!ln::Prefs::HasKey(kPrefsKey)) return {};
    // The last argument turns exceptions off: text that does not parse comes back as a discarded
    // value, tested below.
    const auto j = nlohmann::json::parse(ln::Prefs::GetString(kPrefsKey), nullptr, false);
    if (j.is_discarded()) {
        ln::Log::Error(std::string("the profile's ") + kPrefsKey + " is not JSON; the HUD's own controls stay");
        return {};
    }
    std::string errors;
    ControlsLayout layout = FromJson(j, errors);
    if (!errors.empty()) ln::Log::Error(std::string("the profile's ") + kPrefsKey + ":\n" + errors);
    return layout;
}

void ControlsLayout::Save() const {
    if (buttons.empty()) ln::Prefs::DeleteKey(kPrefsKey);
    else ln::Prefs::SetString(kPrefsKey, ToJson().dump());
    ln::Prefs::Save();
}

}  // namespace game
