// A UI image: a sprite (or a plain colour rectangle when there is none) filling its rectangle,
// tinted by its colour. Filled images show only a part, by fillAmount (0..1):
//   Horizontal  from the left (fillOrigin 0) or the right (1)
//   Vertical    from the bottom (0) or the top (1)
//   Radial360   a pie sweeping from the bottom (0), right (1), top (2) or left (3),
//               clockwise unless fillClockwise is false
// (Radial90 and Radial180 are drawn as Radial360.)
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace ln {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic {
    LN_TYPE(Image, Graphic)

public:
    const Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Keeps the sprite's aspect inside the rectangle (centred).
    bool preserveAspect = false;

    bool SetSprite(std::string_view name);

    void SubmitUI(DrawList& list, const Affine2D& localToTarget, float pixelsPerUnit) override;
};

}  // namespace ln
