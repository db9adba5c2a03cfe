/*
 * Sets a board to one stored position on press rather than offsetting it, so a repeated press
 * leaves it in place.
 */
#include "game/lobby/NextPageButton.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(NextPageButton)

void NextPageButton::Describe(ln::TypeBuilder<NextPageButton>& t) {
    t.Field("bang", &NextPageButton::bang).Field("Vec3", &NextPageButton::Vec3);
}

void NextPageButton::Press() {
    PlayClick();
    if (ln::Transform* board = bang.get()) board->SetPosition(Vec3);
}

}  // namespace game
