/*
 * Lays out the text at a fixed or best-fit size, places the block in the rectangle and submits it
 * for drawing. SettingsFor gives the size search and the final layout the same settings apart from
 * size, so a size that was found to fit is also drawn that way.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/TypeBuilder.h"

namespace ln {

LN_DEFINE_TYPE(Text)
void Text::Describe(TypeBuilder<Text>& t) {
    t.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("supportRichText", &Text::supportRichText)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize);
}

TextSettings Text::SettingsFor(int size, float ppu) const {
    TextSettings s;
    s.fontSize = std::max(1, size);
    s.pixelsPerUnit = ppu;
    s.fontStyle = fontStyle;
    s.alignment = alignment;
    s.wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(1.0f, rect().width) : 0.0f;
    s.lineSpacing = lineSpacing;
    s.richText = supportRichText;
    return s;
}

void Text::SubmitUI(DrawList& list, const Affine2D& m, float canvasScale) {
    // Rasterise at the on-screen size: the canvas scale times the element's own scale.
    const float ppu = std::max(0.05f, canvasScale * std::sqrt(std::fabs(canvasMatrix().Determinant())));
    // The determinant is the area scale, so its root is the scale per side: an element scaled by 2
    // on both axes has determinant 4, and a canvas scale of 1.5 then gives 3.
    const UIRect r = rect();
    int size = fontSize;
    if (resizeTextForBestFit) {
        if (fitText_ != text || fitW_ != r.width || fitH_ != r.height || fitScale_ != ppu) {
            // If no size fits, the smallest allowed one stays chosen and the text may spill out.
            int chosen = std::max(1, resizeTextMinSize);
            // Going down from the largest size lets the search stop at the first fit. Each try
            // builds a layout, hence the remembered result.
            for (int s = std::max(resizeTextMaxSize, resizeTextMinSize); s >= std::max(1, resizeTextMinSize); --s) {
                layout_.Build(text, SettingsFor(s, ppu));
                if (layout_.height() <= r.height + 0.5f && layout_.width() <= r.width + 0.5f) {
                    chosen = s;
                    break;
                }
            }
            fitText_ = text;
            fitW_ = r.width;
            fitH_ = r.height;
            fitScale_ = ppu;
            fitSize_ = chosen;
        }
        size = fitSize_;
    }
    shownSize_ = size;
    // Built before the early returns, so preferredSize is also current for empty or fully
    // transparent text.
    layout_.Build(text, SettingsFor(size, ppu));
    if (text.empty()) return;
    // The alignment value is read as row * 3 + column, so 5 means row 1, column 2.
    const int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    // A wrapped block spans the whole rectangle, which makes x0 its left edge and leaves
    // horizontal alignment to the layout.
    const float blockW = horizontalOverflow == HorizontalWrapMode::Wrap ? r.width : layout_.width();
    const float x0 = r.x + (r.width - blockW) * (col * 0.5f);
    const float top = r.y + r.height - (r.height - layout_.height()) * (row * 0.5f);
    Affine2D toLocal;
    // The layout's y grows downwards from the top of the block while the rectangle's grows
    // upwards, hence the flip.
    toLocal.d = -1;
    toLocal.tx = x0;
    toLocal.ty = top;
    const Color c = drawColor();
    if (c.a <= 0.0f) return;
    layout_.Submit(list, m * toLocal, c);
}

}  // namespace ln
