/*
 * Turns an image's rectangle, sprite and fill settings into one draw item for the draw list.
 * SubmitUI first fits the rectangle to the sprite's aspect, then works out the sprite's atlas
 * coordinates, and last cuts the shape down to the filled part. Straight fills and whole images
 * end as a quad, partial radial fills as a polygon around the centre. Texture coordinates are
 * taken from the fitted rectangle and not from the cut shape, so a partial fill crops the picture
 * and does not squeeze it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/TypeBuilder.h"
#include "engine/data/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCodec.h"
#include "engine/render/Texture.h"

namespace ln {

LN_DEFINE_TYPE(Image)
void Image::Describe(TypeBuilder<Image>& t) {
    t.Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect);
}

bool Image::SetSprite(std::string_view name) {
    // An unknown name returns false and keeps the sprite that was set before.
    const Sprite* s = Assets::FindSprite(name);
    if (!s) return false;
    sprite = s;
    return true;
}

namespace {

// The point where a ray from the centre at `degrees` leaves the rectangle.
Vec2 EdgePoint(const UIRect& r, float degrees) {
    const Vec2 c = r.center();
    const float a = degrees * Mathf::Deg2Rad;
    const Vec2 d{std::cos(a), std::sin(a)};
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    // The ray stops at whichever side it meets first, hence the smaller distance. For a 200 x 100
    // rectangle at 45 degrees the sides are 141.4 and 70.7 away, so the point is centre + (50,
    // 50). The 1e-6 checks avoid dividing by zero when the ray runs parallel to a side.
    float t = 1e30f;
    if (std::fabs(d.x) > 1e-6f) t = std::min(t, hw / std::fabs(d.x));
    if (std::fabs(d.y) > 1e-6f) t = std::min(t, hh / std::fabs(d.y));
    return c + d * t;
}

}  // namespace

void Image::SubmitUI(DrawList& list, const Affine2D& m, float) {
    const Color c = drawColor();
    if (c.a <= 0.0f) return;
    UIRect r = rect();
    if (preserveAspect && sprite && sprite->rect.h > 0 && r.height > 0) {
        const float sa = static_cast<float>(sprite->rect.w) / static_cast<float>(sprite->rect.h);
        const float ra = r.width / r.height;
        // A rectangle wider than the sprite loses width, otherwise height, and half of the loss
        // moves the origin to keep it centred: a square sprite in 200 x 100 becomes 100 x 100,
        // shifted right by 50.
        if (ra > sa) {
            const float w = r.height * sa;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        } else {
            const float h = r.width / sa;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        }
    }
    const Texture* tex = nullptr;
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;  // v0 = top of the image
    // Without a sprite the texture stays null and the element is drawn in its plain colour.
    if (sprite && sprite->atlas) {
        tex = Renderer::AtlasTexture(*sprite->atlas);
        const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
        u0 = static_cast<float>(sprite->rect.x) / tw;
        u1 = static_cast<float>(sprite->rect.x + sprite->rect.w) / tw;
        v0 = static_cast<float>(sprite->rect.y) / th;
        v1 = static_cast<float>(sprite->rect.y + sprite->rect.h) / th;
    }
    // Texture coordinate of a point of the rectangle.
    auto uv = [&](Vec2 p) {
        const float fx = r.width > 0 ? (p.x - r.x) / r.width : 0.0f;
        const float fy = r.height > 0 ? (p.y - r.y) / r.height : 0.0f;
        // Canvas y points up while v0 is the top of the image, so the bottom edge (fy = 0) takes
        // v1.
        return Vec2(u0 + (u1 - u0) * fx, v1 + (v0 - v1) * fy);
    };
    // Other types ignore fillAmount and count as full. A full radial image also skips the pie
    // below, whose first and last edge points would coincide at 360 degrees.
    const float f = type == ImageType::Filled ? Mathf::Clamp01(fillAmount) : 1.0f;
    if (f <= 0.0f) return;
    UIRect shown = r;
    if (type == ImageType::Filled && f < 1.0f && fillMethod == FillMethod::Horizontal) {
        shown.width = r.width * f;
        if (fillOrigin == 1) shown.x = r.x + r.width - shown.width;
    } else if (type == ImageType::Filled && f < 1.0f && fillMethod == FillMethod::Vertical) {
        shown.height = r.height * f;
        if (fillOrigin == 1) shown.y = r.y + r.height - shown.height;
    } else if (type == ImageType::Filled && f < 1.0f) {
        // A pie: the centre, then the rectangle's edge from the start angle through the corners
        // inside the sweep to the end angle.
        static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
        // The double modulo brings a negative origin into 0..3 as well: -1 becomes 3.
        const float start = kStart[((fillOrigin % 4) + 4) % 4];
        const float dir = fillClockwise ? -1.0f : 1.0f;
        const float sweep = f * 360.0f;
        std::array<Vec2, 8> pts;
        std::array<Vec2, 8> uvs;
        int n = 0;
        pts[static_cast<std::size_t>(n++)] = r.center();
        pts[static_cast<std::size_t>(n++)] = EdgePoint(r, start);
        const Vec2 corners[4] = {r.min(), {r.x + r.width, r.y}, r.max(), {r.x, r.y + r.height}};
        std::array<std::pair<float, Vec2>, 4> inside;
        int k = 0;
        for (const Vec2& cp : corners) {
            const Vec2 d = cp - r.center();
            const float ang = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
            // The corner's angle from the start, measured along the sweep; fmod keeps the sign, so
            // negatives are wrapped into 0..360. Clockwise from the bottom of a square at a
            // quarter fill, the lower left corner gives 45 and is inside the 90 degree sweep,
            // while the lower right gives -45, wrapped to 315, and is not.
            float rel = std::fmod(dir * (ang - start), 360.0f);
            if (rel < 0) rel += 360.0f;
            if (rel > 0 && rel < sweep) inside[static_cast<std::size_t>(k++)] = {rel, cp};
        }
        // At most four corners: an insertion sort by angle along the sweep.
        for (int i = 1; i < k; ++i)
            for (int j = i; j > 0 && inside[static_cast<std::size_t>(j - 1)].first > inside[static_cast<std::size_t>(j)].first; --j)
                std::swap(inside[static_cast<std::size_t>(j - 1)], inside[static_cast<std::size_t>(j)]);
        for (int i = 0; i < k; ++i) pts[static_cast<std::size_t>(n++)] = inside[static_cast<std::size_t>(i)].second;
        // The end point closes the outline, at most seven points with the centre, the start and
        // four corners, so the arrays of eight suffice.
        pts[static_cast<std::size_t>(n++)] = EdgePoint(r, start + dir * sweep);
        for (int i = 0; i < n; ++i) uvs[static_cast<std::size_t>(i)] = uv(pts[static_cast<std::size_t>(i)]);
        list.AddConvex(tex, m, pts.data(), uvs.data(), n, c);
        return;
    }
    const Vec2 q[4] = {shown.min(), {shown.x + shown.width, shown.y}, shown.max(), {shown.x, shown.y + shown.height}};
    const Vec2 quv[4] = {uv(q[0]), uv(q[1]), uv(q[2]), uv(q[3])};
    list.AddQuad(tex, m, q, quv, c);
}

}  // namespace ln
