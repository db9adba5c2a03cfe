/*
 * Passes the animation message "Shoot" on to the shooter in sniper, and does nothing when that
 * reference is empty.
 */
#include "game/enemies/SniperAnimation.h"

#include "engine/core/TypeBuilder.h"
#include "game/enemies/SniperV2.h"

namespace game {

LN_DEFINE_TYPE(SniperAnimation)

void SniperAnimation::Describe(ln::TypeBuilder<SniperAnimation>& t) {
    t.Field("sniper", &SniperAnimation::sniper).Message("Shoot", &SniperAnimation::Shoot);
}

void SniperAnimation::Shoot() {
    if (SniperV2* shooter = sniper.get()) shooter->Shoot();
}

}  // namespace game
