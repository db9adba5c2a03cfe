// A sprite button that turns a board's page: a press plays its click and moves the board `bang`
// to `Vec3` (the lobby's "How to play" board: in, to its second page, and out again).
#pragma once

#include "engine/core/Math.h"
#include "game/lobby/SpriteButton.h"

namespace ln {
class Transform;
}

namespace game {

class NextPageButton : public SpriteButton {
    LN_TYPE(NextPageButton, SpriteButton)

public:
    ln::Ref<ln::Transform> bang;  // the board it moves
    ln::Vec3 Vec3{0, 0, 0};       // where the press puts the board (world position)

protected:
    void Press() override;
};

}  // namespace game
