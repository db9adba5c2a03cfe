// World-space text at its object's transform (floating numbers, labels in the level), drawn and
// sorted with the sprites. The em size in world units is fontSize x characterSize / 100 (the
// defaults, 32 and 1, give 0.32 units); <size=N> tags are in the same points as fontSize. The
// text is rasterised at the size it appears on screen. anchor places the block around the
// object's origin and aligns its lines.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextLayout.h"

namespace ln {

class TextMesh : public Component, public DrawSource {
    LN_TYPE(TextMesh, Component)

public:
    std::string text;
    int fontSize = 32;
    float characterSize = 1.0f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Color::white();
    bool richText = true;
    float lineSpacing = 1.0f;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Size of the laid-out text in world units (before the transform's scale), as last drawn.
    Vec2 size() const;

    void OnEnable() override { RegisterWorldDraw(); }
    void OnDisable() override { UnregisterDraw(); }
    void SubmitDraws(DrawList& list, const RenderView& view) override;

private:
    TextLayout layout_;
};

}  // namespace ln
