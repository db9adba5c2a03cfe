/*
 * Counts brackets in a single pass before the parser sees the text, so input nested beyond the
 * limit is refused without building a value. What passes goes to the parser, whose exceptions
 * become error text.
 */
#include "engine/data/JsonText.h"

#include <nlohmann/json.hpp>

#include "engine/core/Utf8.h"

namespace ln::JsonText {

// The scan does not validate: an unmatched closing bracket at depth 0 is ignored and "[}" still
// balances, since malformed text is left to the parser.
int Depth(std::string_view text, int limit, int* lineBeyond) {
    int depth = 0, deepest = 0, line = 1;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (c == '\n') ++line;
        if (inString) {
            // A backslash covers one character, so in "a\"[" the quote does not end the string and
            // the bracket is not counted.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (depth > limit) {
                if (lineBeyond) *lineBeyond = line;
                return depth;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    if (lineBeyond) *lineBeyond = 0;
    return deepest;
}

bool Parse(std::string_view text, Json& out, std::string& err) {
    int line = 0;
    if (Depth(text, kMaxDepth, &line) > kMaxDepth) {
        err = "nests deeper than " + std::to_string(kMaxDepth) + " levels (line " + std::to_string(line) + ")";
        return false;
    }
    try {
        out = Json::parse(text);
    } catch (const Json::exception& e) {
        // The parser quotes what it last read, which may be half a character.
        err = "malformed JSON: " + Utf8::Sanitize(e.what());
        return false;
    }
    return true;
}

}  // namespace ln::JsonText
