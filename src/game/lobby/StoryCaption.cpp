/*
 * Copies one alpha value per frame from a sprite to a world text.
 */
#include "game/lobby/StoryCaption.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace game {

LN_DEFINE_TYPE(StoryCaption)

void StoryCaption::Describe(ln::TypeBuilder<StoryCaption>& t) {
    t.Field("box", &StoryCaption::box).Field("words", &StoryCaption::words);
}

void StoryCaption::LateUpdate() {
    const ln::SpriteRenderer* b = box.get();
    ln::TextMesh* w = words.get();
    // Only alpha is copied, so the words keep their own red, green and blue.
    if (b && w) w->color.a = b->color.a;
}

}  // namespace game
