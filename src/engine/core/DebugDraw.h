// World-space debug shapes for the current frame (physics colliders, rays, gizmos). Any module
// may add shapes while it is enabled; the renderer draws them after the scene and clears the list.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace ln {

class DebugDraw {
public:
    struct Line {
        Vec2 a;
        Vec2 b;
        Color color;
    };
    struct Circle {
        Vec2 center;
        float radius;
        Color color;
    };

    static bool enabled();
    static void SetEnabled(bool on);
    static void Toggle() { SetEnabled(!enabled()); }

    static void AddLine(Vec2 a, Vec2 b, Color color);
    static void AddCircle(Vec2 center, float radius, Color color);
    static const std::vector<Line>& lines();
    static const std::vector<Circle>& circles();
    static void Clear();
};

}  // namespace ln
