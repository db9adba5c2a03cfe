/*
 * Converts points between world, screen and viewport space, and keeps the list of enabled cameras
 * that main() picks from. World conversions go through worldToScreenMatrix(), rebuilt on each call
 * from the transform and Screen, so a moved camera or resized view needs no refresh.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Screen.h"

namespace ln {
namespace {
std::uint64_t g_nextCamera = 1;
// Enabled cameras in creation order.
std::vector<std::pair<std::uint64_t, Camera*>>& cameras() {
    static std::vector<std::pair<std::uint64_t, Camera*>> list;
    return list;
}
}  // namespace

LN_DEFINE_TYPE(Camera)
void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize).Field("backgroundColor", &Camera::backgroundColor);
}

Camera::Camera() : sequence_(g_nextCamera++) {}
// Erases here too, so a camera destroyed while still listed leaves no dangling pointer for main().
Camera::~Camera() { std::erase_if(cameras(), [this](const auto& p) { return p.second == this; }); }

void Camera::OnEnable() {
    auto& list = cameras();
    if (std::any_of(list.begin(), list.end(), [this](const auto& p) { return p.second == this; })) return;
    // Inserting by sequence_ returns a re-enabled camera to its old place: with 1 and 3 listed, 2
    // goes in before 3.
    auto it = std::lower_bound(list.begin(), list.end(), sequence_, [](const auto& p, std::uint64_t s) { return p.first < s; });
    list.insert(it, {sequence_, this});
}

void Camera::OnDisable() { std::erase_if(cameras(), [this](const auto& p) { return p.second == this; }); }

Camera* Camera::main() {
    // Both tags rank equally, so list order alone decides between two tagged cameras.
    for (const auto& [seq, c] : cameras())
        if (c->CompareTag("MainCamera") || c->CompareTag("Cam")) return c;
    return cameras().empty() ? nullptr : cameras().front().second;
}

float Camera::aspect() const { return Screen::aspect(); }
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::pixelsPerUnit() const {
    // A view 1080 pixels high with orthographicSize 5 gives 1080 / 10 = 108. The floor keeps a
    // zero or negative size from dividing by zero or mirroring the view.
    return static_cast<float>(Screen::height()) / (2.0f * std::max(1e-4f, orthographicSize));
}

Affine2D Camera::worldToScreenMatrix() const {
    const Vec3 p = transform().position();
    const float ppu = pixelsPerUnit();
    // screen = centre + ppu * R(-rot) * (world - camera)
    const Affine2D view = Affine2D::TRS(Vec3(0, 0, 0), -transform().rotation(), Vec3(ppu, ppu, 1));
    Affine2D toCamera;
    toCamera.tx = -p.x;
    toCamera.ty = -p.y;
    Affine2D centre;
    centre.tx = static_cast<float>(Screen::width()) * 0.5f;
    centre.ty = static_cast<float>(Screen::height()) * 0.5f;
    // The rightmost factor applies first. In a 1920x1080 view at 108 pixels per unit, an unrotated
    // camera at (2, 0) takes world (3, 0) to (1, 0), then (108, 0), then (1068, 540).
    return centre * view * toCamera;
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
    const Vec3 s = worldToScreenMatrix().Apply(Vec3(w.x, w.y, 0));
    return {s.x, s.y, w.z - transform().position().z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    const Vec3 w = worldToScreenMatrix().Inverse().Apply(Vec3(s.x, s.y, 0));
    return {w.x, w.y, s.z + transform().position().z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    return {s.x / static_cast<float>(Screen::width()), s.y / static_cast<float>(Screen::height()), s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 w) const { return ScreenToViewportPoint(WorldToScreenPoint(w)); }
Vec3 Camera::ViewportToWorldPoint(Vec3 v) const { return ScreenToWorldPoint(ViewportToScreenPoint(v)); }

}  // namespace ln
