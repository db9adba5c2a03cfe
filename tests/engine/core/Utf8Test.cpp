// Text from outside the game: which byte sequences are UTF-8, what the log and the replies write
// in place of those that are not, and JSON text nested deeper than any file the game ships.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Utf8.h"
#include "engine/data/JsonText.h"

namespace {

TEST(Utf8Test, WellFormedSequencesAndTheFirstByteThatIsNot) {
    struct Case {
        std::string text;
        std::size_t badAt;  // npos: valid
        std::string sanitized;
    };
    const std::size_t ok = std::string::npos;
    const std::string fffd = "\xef\xbf\xbd";
    const Case cases[] = {
        {"", ok, ""},
        {"plain ascii", ok, "plain ascii"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8f\xae", ok, "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8f\xae"},  // é € 🏮
        {"\xef\xbf\xbf\xf4\x8f\xbf\xbf", ok, "\xef\xbf\xbf\xf4\x8f\xbf\xbf"},                    // the highest code points
        {"a\xff" "b", 1, "a" + fffd + "b"},
        {"\x80", 0, fffd},                                      // a lone continuation byte
        {"caf\xe9", 3, "caf" + fffd},                          // Latin-1
        {"ab\xc3", 2, "ab" + fffd},                            // cut after the first byte
        {"\xe2\x82", 0, fffd + fffd},                          // cut inside a three-byte one
        {"\xc0\xaf", 0, fffd + fffd},                          // an overlong '/'
        {"\xe0\x80\xaf", 0, fffd + fffd + fffd},               // overlong in three bytes
        {"\xed\xa0\x80", 0, fffd + fffd + fffd},               // a surrogate
        {"\xf4\x90\x80\x80", 0, fffd + fffd + fffd + fffd},    // beyond U+10FFFF
        {"\xf5\x80\x80\x80", 0, fffd + fffd + fffd + fffd},
        {"x\xc3\xa9\xc3(", 3, "x\xc3\xa9" + fffd + "("},     // a good one, then a bad one
    };
    for (const Case& c : cases) {
        std::size_t bad = 12345;
        EXPECT_EQ(ln::Utf8::Valid(c.text, &bad), c.badAt == ok) << c.text;
        if (c.badAt != ok) {
            EXPECT_EQ(bad, c.badAt) << c.text;
        }
        const std::string s = ln::Utf8::Sanitize(c.text);
        EXPECT_EQ(s, c.sanitized) << c.text;
        EXPECT_TRUE(ln::Utf8::Valid(s)) << c.text;
        EXPECT_NO_THROW(static_cast<void>(nlohmann::json(s).dump())) << c.text;  // the JSON library takes it
    }
}

TEST(Utf8Test, JsonTextIsRefusedWhenItNestsTooDeepBeforeAnythingRecursesOverIt) {
    struct Case {
        std::string text;
        bool ok;
        std::string message;
    };
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    const Case cases[] = {
        {std::string(256, '[') + std::string(256, ']'), true, ""},
        {"{\"a\":\n\n" + std::string(257, '[') + std::string(257, ']') + "}", false, "nests deeper than 256 levels (line 3)"},
        {"[" + std::string(200000, '{'), false, "nests deeper than 256 levels (line 1)"},
        {"\"" + deep + "\"", true, ""},                 // brackets inside a string do not nest
        {"[\"\\\"" + deep + "\"]", true, ""},           // nor after an escaped quote
        {"{\"a\": 1,}", false, "malformed JSON: "},
        {"\"caf\xe9\"", false, "malformed JSON: "},     // the parser's message quotes half a character
    };
    for (const Case& c : cases) {
        nlohmann::json j;
        std::string err;
        EXPECT_EQ(ln::JsonText::Parse(c.text, j, err), c.ok) << c.text.substr(0, 40);
        if (!c.ok) {
            EXPECT_EQ(err.rfind(c.message, 0), 0u) << err;
            EXPECT_TRUE(ln::Utf8::Valid(err)) << err;
        }
    }
}

}  // namespace
