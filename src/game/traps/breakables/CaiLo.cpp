/*
 * Gives the jar the shared container record and plays ToeSu when Burst asks for the container's
 * own effect.
 */
#include "game/traps/breakables/CaiLo.h"

#include "game/effects/EffectController.h"
#include "game/traps/breakables/ContainerFields.h"

namespace game {

LN_DEFINE_TYPE(CaiLo)

void CaiLo::Describe(ln::TypeBuilder<CaiLo>& t) { DescribeContainer(t); }

void CaiLo::PlayBurst(ln::Vec2 p) {
    if (EffectController* fx = Effect()) fx->ToeSu(p);
}

}  // namespace game
