// Draws one sprite at its object's transform: tinted by colour (alpha included), mirrored by a
// negative scale or the flip flags, ordered by sorting layer then order in layer (higher is drawn
// later, on top). The animator of the object sets its sprite frame by frame.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace ln {

class SpriteRenderer : public Component, public DrawSource {
    LN_TYPE(SpriteRenderer, Component)

public:
    const Sprite* sprite = nullptr;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    // Sorting layers by name, drawn in this order: "Background", "Default", "Foreground", "UI"
    // (an unknown name sorts as "Default").
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // The fill of the sprite's material: the drawn sprite is blended toward fillColor by fillPhase
    // (0: the sprite as it is, 1: its shape in fillColor alone), so a character can flash white
    // or red when hit without frames of its own. Its alpha counts with the tint's.
    Color fillColor = Color::white();
    float fillPhase = 0.0f;

    // The material's properties by their shader names, for effects written against them:
    // "_FillPhase" (float), "_FillColor" and "_Color" (the tint). False, with nothing changed, for
    // a name the sprite material does not have.
    bool SetMaterialFloat(std::string_view property, float value);
    bool SetMaterialColor(std::string_view property, Color value);

    void SetSprite(const Sprite* s) { sprite = s; }
    // Sets the sprite by name; false (sprite unchanged) when no atlas has it.
    bool SetSprite(std::string_view name);
    int sortingLayerIndex() const;
    // Index of a sorting layer name (the order above; unknown names sort as "Default").
    static int SortingLayerIndex(std::string_view name);

    // World-space corners of the drawn sprite (bottom-left, bottom-right, top-right, top-left),
    // flips and negative scales applied. False when there is no sprite.
    bool GetWorldCorners(Vec2 out[4]) const;

    void OnEnable() override { RegisterWorldDraw(); }
    void OnDisable() override { UnregisterDraw(); }
    void SubmitDraws(DrawList& list, const RenderView& view) override;
};

}  // namespace ln
