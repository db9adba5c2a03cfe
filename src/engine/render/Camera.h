// An orthographic 2D camera. orthographicSize is half the visible height in world units; the
// visible width follows the view's aspect (Screen::width / Screen::height). The camera looks at
// its object's world position (z ignored) and turns with its z rotation.
//
// Points: screen points are view pixels from the bottom-left corner (z passes through); viewport
// points are 0..1 across the view, (0, 0) bottom-left, (1, 1) top-right. For the z of a returned
// world point the camera's own z is added to the given z, as an orthographic camera does.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace ln {

class Camera : public Component {
    LN_TYPE(Camera, Component)

public:
    Camera();
    ~Camera() override;

    float orthographicSize = 5.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    // The first enabled camera on an object tagged "MainCamera" or "Cam", else the first enabled
    // camera (creation order); null when there is none.
    static Camera* main();

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // View pixels per world unit.
    float pixelsPerUnit() const;
    // Half the visible width in world units.
    float halfWidth() const { return orthographicSize * aspect(); }

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    // World units -> screen points, for the renderer.
    Affine2D worldToScreenMatrix() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t sequence_;
};

}  // namespace ln
