// Tile ids of Tiled layers: the global id with its flip flags in the top bits, and the decoding of
// a layer's (or chunk's) "data": a JSON list of numbers (the CSV encoding), or base64 of
// little-endian 32-bit ids, uncompressed, zlib or gzip.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace ln {

class TileData {
public:
    // Flags Tiled stores in the top bits of a tile id.
    static constexpr std::uint32_t kFlipHorizontal = 0x80000000u;
    static constexpr std::uint32_t kFlipVertical = 0x40000000u;
    static constexpr std::uint32_t kFlipDiagonal = 0x20000000u;   // swap x and y before the other flips
    static constexpr std::uint32_t kRotateHex120 = 0x10000000u;   // hexagonal maps only; ignored
    static constexpr std::uint32_t kFlagMask = 0xF0000000u;

    static constexpr std::uint32_t Gid(std::uint32_t raw) { return raw & ~kFlagMask; }
    static constexpr std::uint32_t Flips(std::uint32_t raw) { return raw & (kFlipHorizontal | kFlipVertical | kFlipDiagonal); }

    // Decodes `count` raw ids from a layer or chunk object ("data", "encoding", "compression").
    // False with err when the data is malformed, has another length, or uses zstd (refused).
    static bool Decode(const nlohmann::json& layer, std::size_t count, std::vector<std::uint32_t>& out, std::string& err);

    // Base64 (standard alphabet, padding optional, whitespace ignored). False on a bad character.
    static bool Base64(const std::string& text, std::vector<std::uint8_t>& out);
    // Inflates zlib or gzip data into exactly `size` bytes; false if it is malformed or longer.
    static bool Inflate(const std::vector<std::uint8_t>& in, bool gzip, std::size_t size, std::vector<std::uint8_t>& out,
                        std::string& err);
};

}  // namespace ln
