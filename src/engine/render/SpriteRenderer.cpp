/*
 * Turns a sprite reference into textured quads for the draw list. LocalCorners places the
 * rectangle around its pivot in world units, and both SubmitDraws and GetWorldCorners start from
 * it, so the reported corners match the drawn ones. The material setters only write fields, which
 * take effect at the next SubmitDraws.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/data/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCodec.h"
#include "engine/render/Texture.h"

namespace ln {

namespace detail {
const Sprite* FindSpriteByName(std::string_view name) { return Assets::FindSprite(name); }
}  // namespace detail

LN_DEFINE_TYPE(SpriteRenderer)
void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("sortingLayerName", &SpriteRenderer::sortingLayerName)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("fillColor", &SpriteRenderer::fillColor)
        .Field("fillPhase", &SpriteRenderer::fillPhase);
}

bool SpriteRenderer::SetMaterialFloat(std::string_view property, float value) {
    if (property != "_FillPhase") return false;
    // Stored as given; SubmitDraws limits it to 0..1.
    fillPhase = value;
    return true;
}

bool SpriteRenderer::SetMaterialColor(std::string_view property, Color value) {
    if (property == "_FillColor") fillColor = value;
    else if (property == "_Color") color = value;
    else return false;
    return true;
}

bool SpriteRenderer::SetSprite(std::string_view name) {
    const Sprite* s = Assets::FindSprite(name);
    if (!s) return false;
    sprite = s;
    return true;
}

int SpriteRenderer::sortingLayerIndex() const { return SortingLayerIndex(sortingLayerName); }

int SpriteRenderer::SortingLayerIndex(std::string_view name) {
    if (name == "Background") return 0;
    if (name == "Foreground") return 2;
    if (name == "UI") return 3;
    return 1;
}

namespace {
// Local corners of a sprite around its pivot, in world units, mirrored by the flip flags.
void LocalCorners(const Sprite& s, bool flipX, bool flipY, Vec2 out[4]) {
    const Vec2 size = s.size();
    // A 100 x 200 pixel sprite at 100 pixels per unit with pivot (0.5, 0) spans x -0.5 to 0.5 and
    // y 0 to 2.
    float x0 = -s.pivot.x * size.x, x1 = (1.0f - s.pivot.x) * size.x;
    float y0 = -s.pivot.y * size.y, y1 = (1.0f - s.pivot.y) * size.y;
    // Negating both edges mirrors about the pivot, not the middle: -0.25 to 0.75 becomes 0.25 to
    // -0.75. Each corner keeps its index, so the texture coordinates in SubmitDraws need no change
    // for a flip.
    if (flipX) {
        x0 = -x0;
        x1 = -x1;
    }
    if (flipY) {
        y0 = -y0;
        y1 = -y1;
    }
    out[0] = {x0, y0};
    out[1] = {x1, y0};
    out[2] = {x1, y1};
    out[3] = {x0, y1};
}
}  // namespace

bool SpriteRenderer::GetWorldCorners(Vec2 out[4]) const {
    if (!sprite) return false;
    LocalCorners(*sprite, flipX, flipY, out);
    const Affine2D m = transform().localToWorldMatrix();
    // The transform comes after the flip, so flipX together with a negative x scale cancels out.
    for (int i = 0; i < 4; ++i) out[i] = m.Apply(Vec3(out[i]));
    return true;
}

void SpriteRenderer::SubmitDraws(DrawList& list, const RenderView& view) {
    // A tint with zero alpha hides the fill as well, whatever its phase.
    if (!sprite || !sprite->atlas || color.a <= 0.0f) return;
    const Texture* tex = Renderer::AtlasTexture(*sprite->atlas);
    Vec2 corners[4];
    LocalCorners(*sprite, flipX, flipY, corners);
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    // Pixel edges become fractions of the texture: x 64 and width 32 in a 256-pixel image give
    // 0.25 to 0.375.
    const float u0 = static_cast<float>(sprite->rect.x) / tw, u1 = static_cast<float>(sprite->rect.x + sprite->rect.w) / tw;
    const float v0 = static_cast<float>(sprite->rect.y) / th, v1 = static_cast<float>(sprite->rect.y + sprite->rect.h) / th;
    // Same order as the corners. The rect counts rows down from the image's top while local y goes
    // up, so the bottom corners take v1.
    const Vec2 uvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    list.SetKey(sortingLayerIndex(), sortingOrder, drawSequence());
    const Affine2D m = view.worldToTarget * transform().localToWorldMatrix();
    list.AddQuad(tex, m, corners, uvs, color);
    // The fill: the sprite's shape in the fill colour over it, as opaque as the phase says (same
    // key, so it lands right on top of the sprite).
    const float phase = Mathf::Clamp01(fillPhase);
    if (phase > 0.0f)
        list.AddQuad(Renderer::AtlasSilhouette(*sprite->atlas), m, corners, uvs,
                     Color(fillColor.r, fillColor.g, fillColor.b, fillColor.a * phase * color.a));
}

}  // namespace ln
