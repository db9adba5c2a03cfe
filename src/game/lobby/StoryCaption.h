// A story caption's words fade with their caption box: each frame, after the story's animation has
// set the box's alpha, the text takes the same alpha (the story animates sprites; its words are a
// world text on the box).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ln {
class SpriteRenderer;
class TextMesh;
}  // namespace ln

namespace game {

class StoryCaption : public ln::Behaviour {
    LN_TYPE(StoryCaption, ln::Behaviour)

public:
    ln::Ref<ln::SpriteRenderer> box;  // the caption box the animation fades
    ln::Ref<ln::TextMesh> words;      // its text

    void LateUpdate() override;
};

}  // namespace game
