// UTF-8 text checks for bytes that come from outside the game (console lines, profile strings,
// file names, parser messages quoting what they read): where such text must be valid UTF-8 (JSON
// replies, the log), it is checked first, or has every malformed sequence replaced by U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ln::Utf8 {

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or code points beyond
// U+10FFFF). When it is not, *badAt receives the offset of the first byte that is not.
bool Valid(std::string_view text, std::size_t* badAt = nullptr);

// `text` with each malformed sequence replaced by U+FFFD (the text itself when it is valid).
std::string Sanitize(std::string_view text);

}  // namespace ln::Utf8
