// A UI text in its rectangle: rich text (see RichText.h), font size in canvas units, face,
// alignment in the rectangle, colour, line spacing, wrapping at the rectangle's width or
// overflowing it, and best fit (the largest size from resizeTextMaxSize down to
// resizeTextMinSize that fits the rectangle). Glyphs are cached: changing the text each frame
// (a counter) renders no glyph twice, and an unchanged text is not laid out again.
#pragma once

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace ln {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };

class Text : public Graphic {
    LN_TYPE(Text, Graphic)

public:
    std::string text;
    int fontSize = 36;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    float lineSpacing = 1.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // The size the text was last drawn at (fontSize, or the best fit).
    int shownFontSize() const { return shownSize_; }
    // Size of the laid-out text, canvas units, as last drawn.
    Vec2 preferredSize() const { return {layout_.width(), layout_.height()}; }

    void SubmitUI(DrawList& list, const Affine2D& localToTarget, float pixelsPerUnit) override;

private:
    TextSettings SettingsFor(int size, float pixelsPerUnit) const;

    TextLayout layout_;
    int shownSize_ = 0;
    // Best-fit memo: the size chosen for this text, rectangle and scale.
    std::string fitText_;
    float fitW_ = -1, fitH_ = -1, fitScale_ = -1;
    int fitSize_ = 0;
};

}  // namespace ln
