#include "engine/render/SpriteRenderer.h"

#include "engine/data/Assets.h"
#include "engine/render/SpriteCodec.h"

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
        .Field("sortingOrder", &SpriteRenderer::sortingOrder);
}

bool SpriteRenderer::SetSprite(std::string_view name) {
    const Sprite* s = Assets::FindSprite(name);
    if (!s) return false;
    sprite = s;
    return true;
}

int SpriteRenderer::sortingLayerIndex() const {
    if (sortingLayerName == "Background") return 0;
    if (sortingLayerName == "Foreground") return 2;
    if (sortingLayerName == "UI") return 3;
    return 1;
}

}  // namespace ln
