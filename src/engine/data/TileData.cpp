/*
 * Turns the "data" of a tile layer into a list of raw 32-bit ids, flip flags included. Decode
 * picks the path: a JSON list and CSV text are read directly, while base64 text goes through
 * Base64, then Inflate if it is compressed, and is finally assembled from bytes. Each path checks
 * that it yields exactly the expected number of tiles. The functions share no state and report
 * failure by returning false; after a failure the output may be partly filled and is not to be
 * used.
 */
#include "engine/data/TileData.h"

#include <zlib.h>

#include <nlohmann/json.hpp>

namespace ln {

// Each character adds 6 bits to acc, and a byte is taken from the top whenever 8 or more are
// waiting. For "TW" the values 19 and 22 make 1238 in 12 bits; shifting out the lower 4 gives 77,
// the letter M. Older bits that run off the top of acc have been written already.
bool TileData::Base64(const std::string& text, std::vector<std::uint8_t>& out) {
    out.clear();
    out.reserve(text.size() * 3 / 4);
    std::uint32_t acc = 0;
    int bits = 0;
    bool padding = false;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        int v;
        if (c >= 'A' && c <= 'Z') v = c - 'A';
        else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
        else if (c >= '0' && c <= '9') v = c - '0' + 52;
        else if (c == '+') v = 62;
        else if (c == '/') v = 63;
        else if (c == '=') { padding = true; continue; }
        else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        else return false;
        if (padding) return false;  // data after the padding
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xFF));
        }
    }
    // Fewer than 8 bits may be left over, as after "TWE=", where 18 bits give two bytes; they are
    // dropped.
    return true;
}

bool TileData::Inflate(const std::vector<std::uint8_t>& in, bool gzip, std::size_t size, std::vector<std::uint8_t>& out,
                       std::string& err) {
    const char* kind = gzip ? "gzip" : "zlib";
    // One spare byte tells a stream that is too long from one that fits exactly.
    out.assign(size + 1, 0);
    z_stream z{};
    // 15 window bits for zlib; +16 asks for a gzip header instead.
    if (inflateInit2(&z, gzip ? 15 + 16 : 15) != Z_OK) {
        err = "cannot start the decompressor";
        return false;
    }
    // zlib declares its input pointer non-const by default but does not write through it.
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    // One call with Z_FINISH is enough because the whole input and the whole output buffer are
    // there from the start.
    const int rc = inflate(&z, Z_FINISH);
    const std::size_t produced = out.size() - z.avail_out;
    // Released before the checks, so no return below leaks the decompressor's state. The byte
    // count is taken from z beforehand.
    inflateEnd(&z);
    // For 100 tiles the buffer has 401 bytes: a stream that fits ends with one byte free, and one
    // that fills all 401 is too long.
    if (produced > size || (rc != Z_STREAM_END && z.avail_out == 0)) {
        err = std::string(kind) + " data holds more tiles than the layer";
        return false;
    }
    // Room was left but the end of the stream was not reached, so the data is corrupt or cut
    // short.
    if (rc != Z_STREAM_END) {
        err = std::string(kind) + " data is damaged";
        return false;
    }
    if (produced != size) {
        err = std::string(kind) + " data holds " + std::to_string(produced / 4) + " tiles, expected " + std::to_string(size / 4);
        return false;
    }
    // Drops the spare byte, so the caller gets exactly size bytes.
    out.resize(size);
    return true;
}

bool TileData::Decode(const nlohmann::json& layer, std::size_t count, std::vector<std::uint32_t>& out, std::string& err) {
    out.clear();
    if (!layer.contains("data")) {
        err = "no \"data\"";
        return false;
    }
    const auto& data = layer["data"];
    // Without an encoding the data counts as CSV. A JSON list is recognised by its own type below,
    // whatever the encoding says.
    const std::string encoding = layer.contains("encoding") && layer["encoding"].is_string() ? layer["encoding"].get<std::string>() : "csv";
    const std::string compression =
        layer.contains("compression") && layer["compression"].is_string() ? layer["compression"].get<std::string>() : "";

    if (data.is_array()) {
        if (data.size() != count) {
            err = "\"data\" has " + std::to_string(data.size()) + " tiles, expected " + std::to_string(count);
            return false;
        }
        out.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const auto& v = data[i];
            // The parser stores non-negative integers as unsigned, but JSON built in code may hold
            // them as signed, so both are accepted. Fractions and negative numbers fail.
            if (!v.is_number_unsigned() && !(v.is_number_integer() && v.get<long long>() >= 0)) {
                err = "tile " + std::to_string(i) + " of \"data\" is not a tile id";
                return false;
            }
            const auto id = v.get<unsigned long long>();
            if (id > 0xFFFFFFFFull) {
                err = "tile " + std::to_string(i) + " of \"data\" is out of range";
                return false;
            }
            out[i] = static_cast<std::uint32_t>(id);
        }
        return true;
    }
    if (!data.is_string()) {
        err = "\"data\" must be a list of tile ids or a base64 string";
        return false;
    }
    if (encoding == "csv") {
        // Some exporters write CSV as text; accept it.
        const auto& text = data.get_ref<const std::string&>();
        out.reserve(count);
        std::uint64_t v = 0;
        bool inNumber = false;
        // One extra step past the end acts as a comma and flushes the last number.
        for (std::size_t i = 0; i <= text.size(); ++i) {
            const char c = i < text.size() ? text[i] : ',';
            if (c >= '0' && c <= '9') {
                v = v * 10 + static_cast<std::uint64_t>(c - '0');
                // Tested after every digit, so v stays far below the 64-bit limit however long the
                // number is.
                if (v > 0xFFFFFFFFull) {
                    err = "a tile id of the CSV data is out of range";
                    return false;
                }
                inNumber = true;
            } else if (c == ',' || c == '\n' || c == '\r' || c == ' ' || c == '\t') {
                // "5,,6" fails here, while a comma at the very end of the text passes, since the
                // extra step is exempt.
                if (c == ',' && !inNumber && i < text.size()) {
                    err = "the CSV data has an empty entry";
                    return false;
                }
                if (inNumber) {
                    // Tested before the push, so an overlong text stops early and does not grow
                    // the list past count.
                    if (out.size() == count) {
                        err = "the CSV data has more tiles than expected " + std::to_string(count);
                        return false;
                    }
                    out.push_back(static_cast<std::uint32_t>(v));
                }
                v = 0;
                inNumber = false;
            } else {
                err = std::string("the CSV data has a stray character '") + c + "'";
                return false;
            }
        }
        if (out.size() != count) {
            err = "the CSV data has " + std::to_string(out.size()) + " tiles, expected " + std::to_string(count);
            return false;
        }
        return true;
    }
    if (encoding != "base64") {
        err = "unknown tile data encoding '" + encoding + "'";
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (!Base64(data.get_ref<const std::string&>(), bytes)) {
        err = "\"data\" is not valid base64";
        return false;
    }
    // Each id takes four bytes.
    const std::size_t size = count * 4;
    if (compression == "zlib" || compression == "gzip") {
        std::vector<std::uint8_t> raw;
        if (!Inflate(bytes, compression == "gzip", size, raw, err)) return false;
        bytes.swap(raw);
    } else if (compression == "zstd") {
        err = "zstd-compressed tile data is not supported; save the map with zlib, gzip or no compression";
        return false;
    } else if (!compression.empty()) {
        err = "unknown tile data compression '" + compression + "'";
        return false;
    }
    // This mainly guards uncompressed data, as Inflate has already enforced the size. The loop
    // below reads four bytes per tile and depends on it.
    if (bytes.size() != size) {
        err = "\"data\" holds " + std::to_string(bytes.size() / 4) + " tiles, expected " + std::to_string(count);
        return false;
    }
    out.resize(count);
    // Building ids byte by byte gives the same result on any host byte order. The bytes 05 00 00
    // 80 become 0x80000005, tile 5 with the horizontal flip flag.
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<std::uint32_t>(bytes[4 * i]) | static_cast<std::uint32_t>(bytes[4 * i + 1]) << 8 |
                 static_cast<std::uint32_t>(bytes[4 * i + 2]) << 16 | static_cast<std::uint32_t>(bytes[4 * i + 3]) << 24;
    return true;
}

}  // namespace ln
