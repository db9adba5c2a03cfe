// Number display shared by every counter: "N0" is digit grouping with commas and no decimals
// (12,345; -25; 0).
#pragma once

#include <string>

namespace ln {

std::string FormatN0(long long value);

}  // namespace ln
