// JSON text from outside the game (asset files, console values, recordings, text properties of
// levels) parsed with bounded nesting: the parser itself does not recurse, but copying, comparing
// and writing a parsed value does, once per level, so a file of 200,000 nested brackets would
// overflow the stack long after it was read. No file the game ships nests deeper than 23 levels.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Type.h"

namespace ln::JsonText {

inline constexpr int kMaxDepth = 256;

// Parses `text` into out. False with err on malformed text ("malformed JSON: " and the parser's
// message, which names the line and column) or text that nests deeper than kMaxDepth ("nests
// deeper than 256 levels (line N)"). The message is valid UTF-8 whatever the text holds.
bool Parse(std::string_view text, Json& out, std::string& err);

// The nesting depth of JSON text (arrays and objects, outside strings) up to limit + 1, and the
// line where it first goes beyond limit (0 when it does not).
int Depth(std::string_view text, int limit, int* lineBeyond = nullptr);

}  // namespace ln::JsonText
