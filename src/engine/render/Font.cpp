/*
 * Turns characters into pixels on shared texture pages and keeps the results. Get looks up or
 * opens a font by style and quantised size, then GetGlyph measures and renders a character on
 * first request, packs its image into a page and stores the entry in that font. All fonts share
 * one Library, which owns both fonts and pages, so releasing it invalidates every Font pointer and
 * glyph handed out before. DecodeUtf8 stands apart and holds no state.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace ln {
namespace {

constexpr int kPageSize = 512;

// Glyph pages shared by every font: glyphs packed on shelves, row after row, page after page.
struct Pages {
    std::vector<std::unique_ptr<Texture>> pages;
    int shelfX = 0, shelfY = 0, shelfH = 0;

    bool Pack(int w, int h, PixelRect& out, Texture*& page) {
        // One free pixel is kept on each side, so the largest image that fits is 510 by 510; a
        // larger one is refused before any shelf moves.
        if (w + 2 > kPageSize || h + 2 > kPageSize) return false;
        // Starts a new shelf below the tallest image of the current one. A 10-pixel-wide image at
        // x 1 puts the next at x 12, leaving one empty column between them.
        if (pages.empty() || shelfX + w + 1 > kPageSize) {
            shelfX = 1;
            shelfY += shelfH + 1;
            shelfH = 0;
        }
        if (pages.empty() || shelfY + h + 1 > kPageSize) {
            auto blank = Texture::Blank(kPageSize, kPageSize);
            if (!blank) return false;
            pages.push_back(std::move(blank));
            shelfX = 1;
            shelfY = 1;
            shelfH = 0;
        }
        out = {shelfX, shelfY, w, h};
        shelfX += w + 1;
        shelfH = std::max(shelfH, h);
        page = pages.back().get();
        return true;
    }
};

struct Library {
    std::string paths[2] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
    std::map<std::pair<int, int>, std::unique_ptr<Font>> fonts;
    Pages pages;  // declared after the fonts: destroyed first, the fonts' glyphs point into them
    std::set<std::string> reported;
    std::uint64_t rendered = 0;
    bool ttfReady = false;
};

Library& lib() {
    static Library l;
    return l;
}

}  // namespace

int Font::QuantisedSize(int px) {
    px = std::max(4, std::min(512, px));
    if (px <= 16) return px;
    // Eight sizes an octave: the step is an eighth of the octave's lowest size.
    int octave = 16;
    while (octave * 2 <= px) octave *= 2;
    // For 100 the octave is 64 and the step 8, giving (100 + 4) / 8 * 8 = 104. Halfway sizes round
    // up, and 63 reaches the next octave's 64.
    const int step = octave / 8;
    return std::min(512, (px + step / 2) / step * step);
}

std::size_t Font::pageCount() { return lib().pages.pages.size(); }

// The caller must pass i below s.size(). The lead byte gives the length and top bits, and each
// following byte adds six: C3 A9 becomes 3 << 6 | 0x29 = U+00E9.
char32_t DecodeUtf8(const std::string& s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = 0;
    char32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        return 0xFFFD;
    }
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so it is decoded afresh by the next call: E2 41
        // reads as U+FFFD, then 'A'.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

Font::~Font() {
    // A font must not be closed once SDL_ttf has shut down, which can happen before the static
    // Library is destroyed.
    if (font_ && TTF_WasInit()) TTF_CloseFont(static_cast<TTF_Font*>(font_));
}

void Font::SetPaths(std::string regular, std::string bold) {
    // Fonts are keyed by style and size, not by file, so those opened from the old paths would
    // otherwise still be found.
    ReleaseAll();
    lib().paths[0] = std::move(regular);
    lib().paths[1] = std::move(bold);
}

const std::string& Font::path(FontStyle style) { return lib().paths[style == FontStyle::Bold ? 1 : 0]; }

void Font::ReleaseAll() {
    Library& l = lib();
    l.fonts.clear();
    l.pages = Pages{};
}

std::uint64_t Font::glyphsRendered() { return lib().rendered; }

Font* Font::Get(FontStyle style, int pixelSize) {
    Library& l = lib();
    pixelSize = QuantisedSize(pixelSize);
    const auto key = std::make_pair(static_cast<int>(style), pixelSize);
    if (auto it = l.fonts.find(key); it != l.fonts.end()) return it->second.get();
    if (!l.ttfReady) {
        if (!TTF_WasInit() && TTF_Init() != 0) {
            Log::Error(std::string("the text library does not start: ") + TTF_GetError());
            return nullptr;
        }
        l.ttfReady = true;
    }
    const std::string& file = path(style);
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f) {
        // A failed open is not remembered, so later calls try again; only the message is limited
        // to one per path.
        if (l.reported.insert(file).second) Log::Error("font '" + file + "' cannot be opened: " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    auto font = std::unique_ptr<Font>(new Font());
    font->font_ = f;
    font->pixelSize_ = pixelSize;
    font->ascent_ = TTF_FontAscent(f);
    font->descent_ = TTF_FontDescent(f);
    font->height_ = TTF_FontHeight(f);
    font->lineSkip_ = TTF_FontLineSkip(f);
    Font* raw = font.get();
    l.fonts.emplace(key, std::move(font));
    return raw;
}

const Glyph& Font::GetGlyph(char32_t cp) {
    // Keyed by the requested character, so a missing one keeps its own '?' entry. References stay
    // valid as the map grows.
    if (auto it = glyphs_.find(cp); it != glyphs_.end()) return it->second;
    auto* f = static_cast<TTF_Font*>(font_);
    Glyph g;
    char32_t shown = cp;
    if (!TTF_GlyphIsProvided32(f, shown)) shown = U'?';
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(f, shown, &minx, &maxx, &miny, &maxy, &advance);
    g.advance = advance;
    const bool blank = shown == U' ' || shown == U'\t' || maxx <= minx;
    if (!blank) {
        SDL_Surface* s = TTF_RenderGlyph32_Blended(f, shown, SDL_Color{255, 255, 255, 255});
        if (s) {
            Texture* page = nullptr;
            PixelRect r;
            // When packing fails, the glyph is still stored with a null page and its advance, so
            // text keeps its spacing.
            if (lib().pages.Pack(s->w, s->h, r, page)) {
                // Without this the blit would blend with the page instead of copying the glyph's
                // alpha as it is.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_Rect dst{r.x, r.y, r.w, r.h};
                SDL_BlitSurface(s, nullptr, static_cast<SDL_Surface*>(page->pixels_), &dst);
                // Makes the renderer upload the page again; otherwise Bind would keep using the
                // copy without this glyph.
                page->MarkDirty();
                g.page = page;
                g.rect = r;
                ++lib().rendered;
            }
            SDL_FreeSurface(s);
        }
    }
    return glyphs_.emplace(cp, g).first->second;
}

int Font::Kerning(char32_t previous, char32_t cp) const {
    return TTF_GetFontKerningSizeGlyphs32(static_cast<TTF_Font*>(font_), previous, cp);
}

}  // namespace ln
