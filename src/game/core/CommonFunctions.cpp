#include "game/core/CommonFunctions.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void CommonFunctions::ScaleUpDown(ln::Transform& t) {
    // The tweens target the transform, so they die with it (and the second never starts then).
    ln::Tweens::Scale(t, 1.05f, 0.05f).OnComplete([&t] { ln::Tweens::Scale(t, 1.0f, 0.1f); });
}

}  // namespace game
