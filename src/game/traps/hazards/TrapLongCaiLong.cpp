/*
 * Plays the landing effect for the first collision only; sended is set before the effect service
 * is looked up, so a landing without that service still counts.
 */
#include "game/traps/hazards/TrapLongCaiLong.h"

#include "engine/core/TypeBuilder.h"
#include "game/effects/EffectController.h"

namespace game {

LN_DEFINE_TYPE(TrapLongCaiLong)

void TrapLongCaiLong::Describe(ln::TypeBuilder<TrapLongCaiLong>& t) { t.Field("sended", &TrapLongCaiLong::sended); }

void TrapLongCaiLong::OnCollisionEnter2D(const ln::Collision2D&) {
    if (sended) return;
    sended = true;
    if (EffectController* fx = Effect()) fx->LongRoi();
}

}  // namespace game
