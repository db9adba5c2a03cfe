/*
 * Turns a string into positioned glyphs and later emits them as quads. Build cuts the text into
 * spans, flattens these into one item per code point with its font and scale, then goes line by
 * line, first finding where a line ends and then placing its glyphs. Alignment comes last, because
 * the widest line is known only then. Submit reads the finished glyphs without changing them, so
 * one Build can serve many draws.
 */
#include "engine/render/TextLayout.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace ln {

bool TextLayout::Build(std::string_view text, const TextSettings& s) {
    if (valid_ && s == settings_ && text == text_) return false;
    valid_ = true;
    text_.assign(text);
    settings_ = s;
    glyphs_.clear();
    items_.clear();
    width_ = height_ = 0;
    lines_ = 0;

    if (s.richText) {
        RichText::Parse(text, spans_);
    } else {
        // The span is reset as well as resized: spans_ may still hold an earlier parse, whose
        // size, bold or colour would leak into plain text.
        spans_.resize(1);
        spans_[0] = RichSpan{};
        spans_[0].text.assign(text);
    }
    auto fontFor = [&](int size, bool bold, float& scale) -> Font* {
        const int units = size > 0 ? size : s.fontSize;
        // Fonts are asked for in whole pixels, and scale turns their metrics back into size units.
        // 32 units at 1.5 pixels each ask for 48 px; if the font reports that size, scale is 32 /
        // 48, about 0.667.
        const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(units) * s.pixelsPerUnit)));
        Font* f = Font::Get(bold || s.fontStyle == FontStyle::Bold ? FontStyle::Bold : FontStyle::Normal, px);
        scale = f ? static_cast<float>(units) / static_cast<float>(f->pixelSize()) : 1.0f;
        return f;
    };
    for (const RichSpan& span : spans_) {
        float scale = 1;
        Font* f = fontFor(span.size, span.bold, scale);
        if (!f) continue;
        for (std::size_t i = 0; i < span.text.size();) {
            const char32_t cp = DecodeUtf8(span.text, i);
            if (cp == U'\r') continue;
            items_.push_back({cp, f, scale, span.hasColor, span.color});
        }
    }
    float baseScale = 1;
    Font* baseFont = fontFor(0, false, baseScale);
    if (!baseFont) return true;

    const float wrap = s.wrapWidth;
    float y = 0;
    std::size_t lineStart = 0;
    while (true) {
        // Find the end of this line: a newline, the end, or the last space before the wrap width.
        float x = 0;
        std::size_t end = lineStart, breakAt = std::string::npos;
        bool hardBreak = false;
        char32_t prev = 0;
        for (; end < items_.size(); ++end) {
            const Item& it = items_[end];
            if (it.cp == U'\n') {
                hardBreak = true;
                break;
            }
            const float adv = static_cast<float>(it.font->GetGlyph(it.cp).advance + (prev ? it.font->Kerning(prev, it.cp) : 0)) * it.scale;
            // Breaking needs an earlier space on this line, so a word wider than the wrap width
            // runs past it unbroken. The small tolerance keeps rounding from wrapping a line that
            // just fits.
            if (wrap > 0 && x + adv > wrap + 1e-3f && it.cp != U' ' && breakAt != std::string::npos) break;
            if (it.cp == U' ') breakAt = end;
            x += adv;
            prev = it.cp;
        }
        std::size_t lineEnd = end;  // exclusive
        // Either way the next line starts past the character that ended this one, so the loop
        // always advances. A newline at the very end of the text therefore adds one more, empty
        // line.
        std::size_t next = end + 1;
        if (!hardBreak && end < items_.size()) {
            lineEnd = breakAt;  // drop the space the line breaks at
            next = breakAt + 1;
        }
        // Metrics of the line: the tallest font in it.
        float ascent = static_cast<float>(baseFont->ascent()) * baseScale;
        float skip = static_cast<float>(baseFont->lineSkip()) * baseScale;
        if (lineEnd > lineStart) {
            // An empty line keeps the base font's metrics; any other starts from zero, so a line
            // set wholly in a smaller size can be lower than the base font.
            ascent = 0;
            skip = 0;
            for (std::size_t k = lineStart; k < lineEnd; ++k) {
                ascent = std::max(ascent, static_cast<float>(items_[k].font->ascent()) * items_[k].scale);
                skip = std::max(skip, static_cast<float>(items_[k].font->lineSkip()) * items_[k].scale);
            }
        }
        // With a skip of 40 and a spacing of 1.5, the second line starts at 60 and two lines are
        // 100 high.
        if (lines_ > 0) y += (skip * s.lineSpacing) - skip;  // extra spacing between lines only
        const std::size_t lineFirstGlyph = glyphs_.size();
        float pen = 0;
        prev = 0;
        for (std::size_t k = lineStart; k < lineEnd; ++k) {
            const Item& it = items_[k];
            const Glyph& g = it.font->GetGlyph(it.cp);
            if (prev) pen += static_cast<float>(it.font->Kerning(prev, it.cp)) * it.scale;
            if (g.page) {
                LaidGlyph lg;
                lg.glyph = &g;
                lg.x = pen;
                // All sizes in a line share one baseline: where the line's ascent is 30, a glyph
                // whose font has 18 starts 12 lower.
                lg.y = y + ascent - static_cast<float>(it.font->ascent()) * it.scale;
                lg.scale = it.scale;
                lg.hasColor = it.hasColor;
                lg.color = it.color;
                glyphs_.push_back(lg);
            }
            pen += static_cast<float>(g.advance) * it.scale;
            prev = it.cp;
        }
        // Trailing spaces do not count toward the line's width.
        float lineWidth = pen;
        for (std::size_t k = lineEnd; k > lineStart && items_[k - 1].cp == U' '; --k)
            lineWidth -= static_cast<float>(items_[k - 1].font->GetGlyph(U' ').advance) * items_[k - 1].scale;
        lineWidths_.push_back({lineFirstGlyph, glyphs_.size(), lineWidth});
        width_ = std::max(width_, lineWidth);
        y += skip;
        ++lines_;
        if (!hardBreak && end >= items_.size()) break;
        lineStart = next;
    }
    height_ = y;
    // Horizontal alignment of each line inside the block (the wrap width, else the widest line).
    const float blockWidth = wrap > 0 ? wrap : width_;
    const int column = static_cast<int>(s.alignment) % 3;
    if (column != 0)
        for (const auto& lw : lineWidths_) {
            // In a wrap width of 200, a line of 140 moves by 30 when centred and by 60 when
            // right-aligned.
            const float off = (blockWidth - lw.width) * (column == 1 ? 0.5f : 1.0f);
            for (std::size_t g = lw.first; g < lw.last; ++g) glyphs_[g].x += off;
        }
    // Build does not clear this list at its start, so it has to be left empty for the next one.
    lineWidths_.clear();
    return true;
}

void TextLayout::Submit(DrawList& list, const Affine2D& m, Color base) const {
    for (const LaidGlyph& g : glyphs_) {
        const Glyph& gl = *g.glyph;
        const float w = static_cast<float>(gl.rect.w) * g.scale, h = static_cast<float>(gl.rect.h) * g.scale;
        const Vec2 corners[4] = {{g.x, g.y + h}, {g.x + w, g.y + h}, {g.x + w, g.y}, {g.x, g.y}};
        const float pw = static_cast<float>(gl.page->width()), ph = static_cast<float>(gl.page->height());
        const float u0 = static_cast<float>(gl.rect.x) / pw, u1 = static_cast<float>(gl.rect.x + gl.rect.w) / pw;
        const float v0 = static_cast<float>(gl.rect.y) / ph, v1 = static_cast<float>(gl.rect.y + gl.rect.h) / ph;
        const Vec2 uvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
        Color c = g.hasColor ? g.color : base;
        if (g.hasColor) c.a *= base.a;
        list.AddQuad(gl.page, m, corners, uvs, c);
    }
}

}  // namespace ln
