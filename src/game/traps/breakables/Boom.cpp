/*
 * Start plays the fizzle and books the inherited Explor by name; when it fires, Explor calls back
 * into PlayBlast here for the blast effect.
 */
#include "game/traps/breakables/Boom.h"

#include "engine/core/TypeBuilder.h"
#include "game/effects/EffectController.h"

namespace game {

namespace {

const ln::MessageName kExplor{"Explor"};

}  // namespace

LN_DEFINE_TYPE(Boom)

void Boom::Describe(ln::TypeBuilder<Boom>& t) {
    t.Field("ExplorRadius", &Boom::ExplorRadius).Field("timeExplor", &Boom::timeExplor);
    t.Message("Explor", &Boom::Explor);
}

void Boom::Start() {
    // Explor is found by name, so Describe must keep it registered under this spelling.
    Invoke(kExplor, timeExplor);
    if (EffectController* fx = Effect()) fx->BoomXi();
}

void Boom::PlayBlast(ln::Vec2 p) {
    if (EffectController* fx = Effect()) fx->BoomNo(p);
}

}  // namespace game
