#include "game/tutorial/ArrowGuide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace game {

LN_DEFINE_TYPE(ArrowGuide)

void ArrowGuide::Describe(ln::TypeBuilder<ArrowGuide>& t) { t.Field("distanceHeight", &ArrowGuide::distanceHeight); }

void ArrowGuide::OnEnable() {
    ln::Transform& tr = transform();
    ln::Tweens::LocalMoveY(tr, tr.localPosition().y + distanceHeight, kHalfPeriod)
        .SetLoops(-1, ln::LoopType::Yoyo)
        .SetUpdate(true);
}

// The bob is completed as it is killed; a hint places its arrow afresh before showing it, so the
// next bob starts from the right place.
void ArrowGuide::OnDisable() { ln::Tweens::Kill(&transform(), true); }

}  // namespace game
