// The lobby's quit button (a sprite button) with its rating prompt: a release quits the game,
// except that once the player has played far enough (the numbered level "5" is open) and has not
// answered the rating board, every few quits the board slides in instead ("Tanxuat" sets how many:
// the board opens when the count of quits "Rate" has passed it).
#pragma once

#include "engine/core/Math.h"
#include "game/lobby/SpriteButton.h"

namespace ln {
class Transform;
}

namespace game {

class Quit : public SpriteButton {
    LN_TYPE(Quit, SpriteButton)

public:
    int rate = 0;   // quits since the board last showed ("Rate")
    int rated = 0;  // 1: the player answered the board, never show it again ("Rated")
    int tx = 1;     // the board's frequency ("Tanxuat")
    ln::Ref<ln::Transform> bang;  // the rating board
    ln::Vec3 Vec3{0, 0, 0};       // where the board stands when it opens

    // Reads the three keys (created with 0, 0 and 1, unflushed, on the first start).
    void Start() override;

protected:
    void Press() override;
    void Release() override;
};

}  // namespace game
