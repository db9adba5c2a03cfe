// Rich text markup as the game's texts use it:
//   <color=#RRGGBB> ... </color>, <color=#RRGGBBAA> ... </color>   colour of the enclosed text
//   <size=N> ... </size>                                            size N (same unit as the text's font size)
//   <b> ... </b>                                                    bold face
// Tags nest; a closing tag closes the innermost open tag of its kind only when that is the
// innermost open tag at all. Anything else that looks like a tag — unknown names, malformed values,
// a closing tag with nothing to close or out of order — is shown as plain text. Tags left open run
// to the end. Line breaks are newline characters ('\n').
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace ln {

struct RichSpan {
    std::string text;       // UTF-8, may contain '\n'
    bool hasColor = false;  // false: the text's own colour
    Color color;
    int size = 0;           // 0: the text's own font size
    bool bold = false;
    bool operator==(const RichSpan&) const = default;
};

class RichText {
public:
    // Splits markup into spans of one style (adjacent spans of the same style are merged).
    static void Parse(std::string_view markup, std::vector<RichSpan>& out);
    // The text with every recognised tag removed.
    static std::string StripTags(std::string_view markup);
    // "#RRGGBB" or "#RRGGBBAA" -> colour; false when malformed.
    static bool ParseHexColor(std::string_view hex, Color& out);
};

}  // namespace ln
