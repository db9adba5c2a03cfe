// A plain shape drawn in the world at its object's transform: a rectangle or a circle (an
// ellipse when the size is uneven), filled or outlined. For placeholder visuals, editors and
// sample scenes; sorted with the sprites by sorting layer, order in layer and creation order.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace ln {

enum class ShapeKind { Rectangle = 0, Circle = 1 };

class ShapeRenderer : public Component, public DrawSource {
    LN_TYPE(ShapeRenderer, Component)

public:
    ShapeKind shape = ShapeKind::Rectangle;
    Vec2 size{1, 1};     // world units (a circle's diameter on each axis)
    Vec2 offset{0, 0};   // centre relative to the object, world units before the transform
    Color color = Color::white();
    bool filled = true;
    float lineWidth = 0.05f;  // outline thickness, world units
    int segments = 40;        // of a circle
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void OnEnable() override { RegisterWorldDraw(); }
    void OnDisable() override { UnregisterDraw(); }
    void SubmitDraws(DrawList& list, const RenderView& view) override;
};

}  // namespace ln
