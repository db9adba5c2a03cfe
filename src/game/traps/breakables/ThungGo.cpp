/*
 * Gives the barrel the shared container record and plays ToeThungGo when Burst asks for the
 * container's own effect.
 */
#include "game/traps/breakables/ThungGo.h"

#include "game/effects/EffectController.h"
#include "game/traps/breakables/ContainerFields.h"

namespace game {

LN_DEFINE_TYPE(ThungGo)

void ThungGo::Describe(ln::TypeBuilder<ThungGo>& t) { DescribeContainer(t); }

void ThungGo::PlayBurst(ln::Vec2 p) {
    if (EffectController* fx = Effect()) fx->ToeThungGo(p);
}

}  // namespace game
