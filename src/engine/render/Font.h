// Fonts: the system DejaVu faces (regular and bold; the paths are a setting), opened once per
// pixel size. Sizes are quantised: exact up to 16 pixels, then eight sizes an octave (every 2
// pixels to 32, every 4 to 64, every 8 to 128, ...), so a text drawn at 25 pixels is rasterised at
// 26 and drawn 4 % smaller, and a text that grows through a tween opens a handful of sizes rather
// than one a frame. Each glyph is rendered once into glyph pages that every size and face shares,
// and reused by every text that shows it, so changing text (a counter counting up) costs no glyph
// rendering after warm-up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace ln {

class Texture;

enum class FontStyle { Normal = 0, Bold = 1 };

struct Glyph {
    const Texture* page = nullptr;  // null for blank glyphs (spaces)
    PixelRect rect;                 // the glyph's cell in the page; the cell's top is the font's ascent line
    int advance = 0;                // pixels to the next glyph
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The font of that style nearest that pixel size (clamped to 4..512, then quantised; see the
    // top), opened on first use. Null when the font file cannot be opened (logged once).
    static Font* Get(FontStyle style, int pixelSize);
    // The pixel size a font asked for at pixelSize is rasterised at.
    static int QuantisedSize(int pixelSize);
    // Glyph pages in use by every font (tests and benchmarks).
    static std::size_t pageCount();
    // The font files; defaults: /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf and
    // DejaVuSans-Bold.ttf. Changing them forgets the opened fonts.
    static void SetPaths(std::string regular, std::string bold);
    static const std::string& path(FontStyle style);
    // Closes every font and drops the glyph pages (tests; the end of the run).
    static void ReleaseAll();
    // Number of glyphs rendered so far (tests and benchmarks check the cache works).
    static std::uint64_t glyphsRendered();

    int pixelSize() const { return pixelSize_; }
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }  // negative
    int height() const { return height_; }
    int lineSkip() const { return lineSkip_; }
    const Glyph& GetGlyph(char32_t codepoint);
    int Kerning(char32_t previous, char32_t codepoint) const;

private:
    Font() = default;

    void* font_ = nullptr;  // TTF_Font
    int pixelSize_ = 0;
    int ascent_ = 0, descent_ = 0, height_ = 0, lineSkip_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

// Decodes one UTF-8 code point at text[i] and advances i (a bad byte reads as U+FFFD).
char32_t DecodeUtf8(const std::string& text, std::size_t& i);

}  // namespace ln
