// Lays out rich text into glyph quads: fonts per span size and face, kerning, line breaks at
// '\n', word wrapping at a width, alignment of each line, line spacing. Shared by the UI Text and
// the world-space TextMesh. Layout units are the text's own size units (canvas units for UI,
// "points" for TextMesh); glyphs are rendered at the pixel size they appear on screen, so text
// stays crisp at any canvas scale.
//
// A TextLayout keeps the result until Build is called with different input, so an unchanged text
// costs nothing per frame; a changed text reuses the glyph cache (no glyph is rendered twice).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Font.h"
#include "engine/render/RichText.h"

namespace ln {

class DrawList;

// Where text sits in its box (and which side its lines align to).
enum class TextAnchor {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

struct TextSettings {
    int fontSize = 32;           // size units
    float pixelsPerUnit = 1.0f;  // target pixels per size unit
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float wrapWidth = 0.0f;  // size units; 0: no wrapping
    float lineSpacing = 1.0f;
    bool richText = true;
    bool operator==(const TextSettings&) const = default;
};

struct LaidGlyph {
    const Glyph* glyph = nullptr;
    float x = 0, y = 0;  // top-left of the glyph's cell, units, y down from the block's top-left
    float scale = 1;     // units per glyph pixel
    bool hasColor = false;
    Color color;
};

class TextLayout {
public:
    // Lays out `text` unless it and the settings are the same as last time. Returns true when
    // the layout changed.
    bool Build(std::string_view text, const TextSettings& settings);
    void Invalidate() { valid_ = false; }

    const std::vector<LaidGlyph>& glyphs() const { return glyphs_; }
    // Size of the laid-out block, units.
    float width() const { return width_; }
    float height() const { return height_; }
    int lineCount() const { return lines_; }

    // Appends the glyph quads. layoutToTarget maps layout units (x right, y down from the block's
    // top-left) to target pixels. Spans without their own colour take baseColor; every glyph's
    // alpha is multiplied by baseColor's alpha.
    void Submit(DrawList& list, const Affine2D& layoutToTarget, Color baseColor) const;

private:
    struct Item {
        char32_t cp;
        Font* font;
        float scale;
        bool hasColor;
        Color color;
    };
    std::string text_;
    TextSettings settings_;
    bool valid_ = false;
    std::vector<RichSpan> spans_;
    std::vector<Item> items_;
    std::vector<LaidGlyph> glyphs_;
    struct LineWidth {
        std::size_t first, last;
        float width;
    };
    std::vector<LineWidth> lineWidths_;
    float width_ = 0, height_ = 0;
    int lines_ = 0;
};

}  // namespace ln
