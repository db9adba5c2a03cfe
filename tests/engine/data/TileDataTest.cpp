// Tile data of Tiled layers in every encoding the loader takes, and the traps of tile ids.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/data/TileData.h"

namespace {

using J = nlohmann::json;

TEST(TileDataTest, EveryEncodingGivesTheSameIds) {
    // 1, 2, 3 flipped horizontally, empty.
    const std::vector<std::uint32_t> expected = {1, 2, 0x80000003u, 0};
    const J layers[] = {
        J{{"data", {1, 2, 2147483651u, 0}}},
        J{{"encoding", "csv"}, {"data", "1,2,\n2147483651,0"}},
        J{{"encoding", "base64"}, {"data", "AQAAAAIAAAADAACAAAAAAA=="}},
        J{{"encoding", "base64"}, {"compression", ""}, {"data", "AQAAAAIAAAADAACAAAAAAA"}},
        J{{"encoding", "base64"}, {"compression", "zlib"}, {"data", "eJxjZGBgYAJiZgaGBiDFAAAC0ACH"}},
        J{{"encoding", "base64"}, {"compression", "gzip"}, {"data", "H4sIAAAAAAACA2NkYGBgAmJmBoYGIMUAACrzgZEQAAAA"}},
    };
    for (const J& layer : layers) {
        std::vector<std::uint32_t> ids;
        std::string err;
        // The 4 is the number of tiles the layer must hold. The cases have no names, so a failure
        // prints the layer itself.
        ASSERT_TRUE(ln::TileData::Decode(layer, 4, ids, err)) << layer.dump() << ": " << err;
        EXPECT_EQ(ids, expected) << layer.dump();
    }
    EXPECT_EQ(ln::TileData::Gid(0x80000003u), 3u);
    EXPECT_EQ(ln::TileData::Gid(0xF0000003u), 3u);  // the hexagonal rotation bit is masked off too
    // The hex digit E sets the top three bits, one for each flip flag, and the 3 at the bottom
    // must not leak into the result.
    EXPECT_EQ(ln::TileData::Flips(0xE0000003u),
              ln::TileData::kFlipHorizontal | ln::TileData::kFlipVertical | ln::TileData::kFlipDiagonal);
}

TEST(TileDataTest, MalformedDataIsRefusedWithTheReason) {
    struct Case {
        J layer;
        const char* message;
    };
    // Tile numbers in the messages count from 0, so a bad third entry is tile 2. 4294967296 is
    // 2^32, one more than 32 bits can hold. The damaged zlib text is the good one from the test
    // above with its last letter changed, and the gzip case is that good zlib text under the wrong
    // label.
    const Case cases[] = {
        {J{{"data", {1, 2, 3}}}, "\"data\" has 3 tiles, expected 4"},
        {J{{"data", {1, 2, -3, 0}}}, "tile 2 of \"data\" is not a tile id"},
        {J{{"data", {1, 2, 4294967296ull, 0}}}, "tile 2 of \"data\" is out of range"},
        {J{{"data", {1, 2, "3", 0}}}, "tile 2 of \"data\" is not a tile id"},
        {J{{"encoding", "csv"}, {"data", "1,2,x,0"}}, "stray character 'x'"},
        {J{{"encoding", "csv"}, {"data", "1,,2,0"}}, "empty entry"},
        {J{{"encoding", "csv"}, {"data", "1,2,3,4,5"}}, "more tiles than expected 4"},
        {J{{"encoding", "base64"}, {"data", "AQAA*AIAAAA"}}, "not valid base64"},
        {J{{"encoding", "base64"}, {"data", "AQAAAAIAAAA="}}, "holds 2 tiles, expected 4"},
        {J{{"encoding", "base64"}, {"compression", "zlib"}, {"data", "eJxjZGBgYAJiZgaGBiDFwA7EAAUIAI4="}}, "zlib data holds more tiles than the layer"},
        {J{{"encoding", "base64"}, {"compression", "zlib"}, {"data", "eJxjZGBgYAJiZgaGBiDFAAAC0ACX"}}, "zlib data is damaged"},
        {J{{"encoding", "base64"}, {"compression", "gzip"}, {"data", "eJxjZGBgYAJiZgaGBiDFAAAC0ACH"}}, "gzip data is damaged"},
        {J{{"encoding", "base64"}, {"compression", "zstd"}, {"data", "KLUv/SAQgQAA"}}, "zstd-compressed tile data is not supported"},
        {J{{"encoding", "base64"}, {"compression", "lzma"}, {"data", ""}}, "unknown tile data compression 'lzma'"},
        {J{{"encoding", "hex"}, {"data", "00"}}, "unknown tile data encoding 'hex'"},
        {J{{"width", 2}}, "no \"data\""},
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> ids;
        std::string err;
        EXPECT_FALSE(ln::TileData::Decode(c.layer, 4, ids, err)) << c.layer.dump();
        // A search for part of the message, so Decode may add context around it without breaking
        // the case.
        EXPECT_NE(err.find(c.message), std::string::npos) << c.layer.dump() << ": " << err;
    }
}

}  // namespace
