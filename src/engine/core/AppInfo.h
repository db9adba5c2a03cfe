// Facts about the running application that the game reports (analytics names carry the version).
#pragma once

#include <string>

namespace ln::AppInfo {

// The application version, "0.1.0" style (set by the build; tests may override it).
const std::string& version();
void SetVersion(std::string v);
// The version with every "." removed ("1.2.3" -> "123"), as versioned event names use it.
std::string versionDigits();

}  // namespace ln::AppInfo
