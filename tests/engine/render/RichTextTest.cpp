// Rich-text markup: the spans a markup string parses into, for nested, unknown and malformed tags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/RichText.h"

namespace {

// A compact description of spans: "text|#RRGGBBAA|size|b" per span, joined by " / ".
std::string Describe(const std::string& markup) {
    std::vector<ln::RichSpan> spans;
    ln::RichText::Parse(markup, spans);
    std::string out;
    for (const auto& s : spans) {
        if (!out.empty()) out += " / ";
        out += s.text;
        if (s.hasColor) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "|#%02X%02X%02X%02X", int(s.color.r * 255 + 0.5f), int(s.color.g * 255 + 0.5f),
                          int(s.color.b * 255 + 0.5f), int(s.color.a * 255 + 0.5f));
            out += buf;
        }
        if (s.size) out += "|" + std::to_string(s.size);
        if (s.bold) out += "|b";
    }
    return out;
}

TEST(RichText, ParsesTagsAndKeepsEverythingElseAsText) {
    struct Case {
        const char* markup;
        const char* spans;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"<color=#EC3720>LiLith:</color>\nHmph", "LiLith:|#EC3720FF / \nHmph"},
        {"<color=#11223344>x</color>", "x|#11223344"},
        // The lobby's music label: sizes nested in a colour.
        {"<size=16>M</size>USIC: <color=#308743><size=16>O</size>N</color>", "M|16 / USIC:  / O|#308743FF|16 / N|#308743FF"},
        {"<b>bold <color=#FF0000>red</color></b>!", "bold |b / red|#FF0000FF|b / !"},
        // Unknown tags and malformed values are shown as they are.
        {"<i>x</i>", "<i>x</i>"},
        {"<color=red>x</color>", "<color=red>x</color>"},
        {"<color=#12345>x</color>", "<color=#12345>x</color>"},
        {"<color=#GG0000>x", "<color=#GG0000>x"},
        {"<size=>x</size>", "<size=>x</size>"},
        {"<size=-3>x</size>", "<size=-3>x</size>"},
        {"<size=12px>x", "<size=12px>x"},
        {"a < b > c", "a < b > c"},
        {"unclosed <size=20", "unclosed <size=20"},
        // A closing tag with nothing open, or out of order, is text; open tags run to the end.
        {"</color>x", "</color>x"},
        {"<size=20><color=#FFFFFF>a</size>b</color>", "a</size>b|#FFFFFFFF|20"},
        {"<size=20>to the end", "to the end|20"},
        // A tag may start right after a stray '<'.
        {"<<b>x</b>", "< / x|b"},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(c.markup), c.spans) << c.markup;
}

TEST(RichText, StripTagsAndHexColours) {
    EXPECT_EQ(ln::RichText::StripTags("<size=16>M</size>USIC: <color=#308743>ON</color>"), "MUSIC: ON");
    ln::Color c;
    EXPECT_TRUE(ln::RichText::ParseHexColor("#FF800040", c));
    EXPECT_FLOAT_EQ(c.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 64.0f / 255.0f);
    EXPECT_FALSE(ln::RichText::ParseHexColor("FF8000", c));
    EXPECT_FALSE(ln::RichText::ParseHexColor("#FF80", c));
}

}  // namespace
