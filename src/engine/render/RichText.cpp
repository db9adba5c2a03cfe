/*
 * Turns markup into styled spans in one left-to-right pass. Parse keeps the style in force and a
 * stack holding the style each open tag replaced. A recognised tag flushes the plain text gathered
 * before it through Append, then switches the style. A tag that fails its checks stays in the text
 * being gathered, so no input is rejected. StripTags runs the same parser and joins the span
 * texts, so both agree on what counts as a tag.
 */
#include "engine/render/RichText.h"

#include <charconv>

namespace ln {
namespace {

enum class TagKind { Color, Size, Bold };

struct OpenTag {
    TagKind kind;
    RichSpan style;  // the style in force before this tag opened
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Skips empty text and extends the last span when the style is the same, so "a<b></b>c" ends as
// the single span "ac". Colours are compared only when both spans have one, since an unset colour
// has no meaning.
void Append(std::vector<RichSpan>& out, const RichSpan& style, std::string_view text) {
    if (text.empty()) return;
    if (!out.empty()) {
        RichSpan& last = out.back();
        if (last.hasColor == style.hasColor && (!style.hasColor || last.color == style.color) && last.size == style.size &&
            last.bold == style.bold) {
            last.text.append(text);
            return;
        }
    }
    RichSpan s = style;
    s.text.assign(text);
    out.push_back(std::move(s));
}

}  // namespace

bool RichText::ParseHexColor(std::string_view hex, Color& out) {
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return false;
    int v[4] = {0, 0, 0, 255};
    // Each pass reads the two digits after i, so 7 characters give three passes and 9 give four;
    // with three, alpha keeps its 255. "#FF8000" gives 255, 128, 0, 255. A bad digit returns
    // before out is written.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i + 1]), lo = HexDigit(hex[i + 2]);
        if (hi < 0 || lo < 0) return false;
        v[i / 2] = hi * 16 + lo;
    }
    out = Color(static_cast<float>(v[0]) / 255.0f, static_cast<float>(v[1]) / 255.0f, static_cast<float>(v[2]) / 255.0f,
                static_cast<float>(v[3]) / 255.0f);
    return true;
}

void RichText::Parse(std::string_view s, std::vector<RichSpan>& out) {
    out.clear();
    std::vector<OpenTag> stack;
    RichSpan style;
    std::size_t textStart = 0, i = 0;
    while (i < s.size()) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        const std::size_t close = s.find('>', i + 1);
        // With no '>' left, no later '<' can form a tag either; the final Append takes the rest as
        // text.
        if (close == std::string_view::npos) break;
        const std::string_view tag = s.substr(i + 1, close - i - 1);
        bool recognised = false;
        RichSpan next = style;
        if (tag.starts_with("color=")) {
            Color c;
            if (ParseHexColor(tag.substr(6), c)) {
                next.hasColor = true;
                next.color = c;
                stack.push_back({TagKind::Color, style});
                recognised = true;
            }
        } else if (tag.starts_with("size=")) {
            const std::string_view num = tag.substr(5);
            int n = 0;
            const auto r = std::from_chars(num.data(), num.data() + num.size(), n);
            // The number must fill the whole value: "12px" stops early, an overflowing number sets
            // an error, and 0 or 1001 is out of range.
            if (!num.empty() && r.ec == std::errc() && r.ptr == num.data() + num.size() && n > 0 && n <= 1000) {
                next.size = n;
                stack.push_back({TagKind::Size, style});
                recognised = true;
            }
        } else if (tag == "b") {
            next.bold = true;
            stack.push_back({TagKind::Bold, style});
            recognised = true;
        } else if (tag == "/color" || tag == "/size" || tag == "/b") {
            const TagKind kind = tag == "/color" ? TagKind::Color : (tag == "/size" ? TagKind::Size : TagKind::Bold);
            if (!stack.empty() && stack.back().kind == kind) {
                // Restores the whole style saved at opening, so closing an inner colour brings
                // back the outer one.
                next = stack.back().style;
                next.text.clear();
                stack.pop_back();
                recognised = true;
            }
        }
        if (!recognised) {
            // In "<<b>x" the first try reads the tag as "<b" and fails; stepping one character
            // finds the real tag, giving "<" and then a bold "x".
            ++i;  // the '<' is plain text; a tag may still start inside what follows
            continue;
        }
        Append(out, style, s.substr(textStart, i - textStart));
        style = next;
        i = close + 1;
        textStart = i;
    }
    Append(out, style, s.substr(textStart));
}

std::string RichText::StripTags(std::string_view markup) {
    std::vector<RichSpan> spans;
    Parse(markup, spans);
    std::string out;
    for (const auto& s : spans) out += s.text;
    return out;
}

}  // namespace ln
