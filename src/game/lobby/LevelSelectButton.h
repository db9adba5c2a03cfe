// A button of the older numbered level map (a sprite button): it shows its number, a lock or the
// stars its numbered key holds (0 lock, 1 to 4 the star sprites star_0 … star_3), and opens the
// scene named by its number when an open one is pressed and released. Key "1" starts open.
#pragma once

#include "engine/render/Sprite.h"
#include "game/lobby/SpriteButton.h"

namespace ln {
class SpriteRenderer;
class TextMesh;
}  // namespace ln

namespace game {

class LevelSelectButton : public SpriteButton {
    LN_TYPE(LevelSelectButton, SpriteButton)

public:
    int level = 1;                          // its number, also its key and its scene's name
    ln::Ref<ln::TextMesh> LevelText;        // the number shown
    ln::Ref<ln::SpriteRenderer> starRenderer;
    const ln::Sprite* lockSprite = nullptr;
    const ln::Sprite* star_0 = nullptr;
    const ln::Sprite* star_1 = nullptr;
    const ln::Sprite* star_2 = nullptr;
    const ln::Sprite* star_3 = nullptr;
    ln::Ref<ln::GameObject> show;           // the loading panel

    void Start() override;

protected:
    void Press() override;
    void Release() override;

private:
    std::string Key() const;
    bool armed_ = false;
};

}  // namespace game
