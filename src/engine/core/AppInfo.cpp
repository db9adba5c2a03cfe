/*
 * Holds the version in a function-local static, built from LN_VERSION on first use.
 */
#include "engine/core/AppInfo.h"

#include <algorithm>

namespace ln::AppInfo {
namespace {
std::string& stored() {
    static std::string v = LN_VERSION;
    return v;
}
}  // namespace

const std::string& version() { return stored(); }
void SetVersion(std::string v) { stored() = std::move(v); }
std::string versionDigits() {
    // Edits a copy, so the dots stay in stored().
    std::string v = stored();
    v.erase(std::remove(v.begin(), v.end(), '.'), v.end());
    return v;
}

}  // namespace ln::AppInfo
