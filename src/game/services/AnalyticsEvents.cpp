/*
 * Builds versioned event names and logs each with its own name as the parameter, so callers cannot
 * let the two differ.
 */
#include "game/services/AnalyticsEvents.h"

#include "engine/core/AppInfo.h"
#include "engine/services/Analytics.h"

namespace game::AnalyticsEvents {

std::string Versioned(std::string_view prefix) { return std::string(prefix) + ln::AppInfo::versionDigits(); }

std::string LogVersioned(std::string_view prefix, const std::string& value) {
    std::string name = Versioned(prefix);
    ln::Analytics::LogEvent(name, name, value);
    return name;
}

}  // namespace game::AnalyticsEvents
