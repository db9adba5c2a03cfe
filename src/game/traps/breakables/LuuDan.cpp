/*
 * Start books Explor as a fallback fuse and a collision calls it directly; whichever comes first
 * wins, since Explor ignores calls once the grenade is marked for removal.
 */
#include "game/traps/breakables/LuuDan.h"

#include "engine/core/TypeBuilder.h"
#include "game/effects/EffectController.h"

namespace game {

namespace {

const ln::MessageName kExplor{"Explor"};

}  // namespace

LN_DEFINE_TYPE(LuuDan)

void LuuDan::Describe(ln::TypeBuilder<LuuDan>& t) {
    t.Field("ExplorRadius", &LuuDan::ExplorRadius);
    t.Message("Explor", &LuuDan::Explor);
}

void LuuDan::Start() { Invoke(kExplor, kFuse); }

void LuuDan::OnCollisionEnter2D(const ln::Collision2D&) { Explor(); }

void LuuDan::PlayBlast(ln::Vec2 p) {
    if (EffectController* fx = Effect()) fx->DemonFireBom(p);
}

}  // namespace game
