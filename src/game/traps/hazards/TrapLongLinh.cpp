/*
 * Runs the soldier on two separate clocks: Start schedules the cue by name, while the strike waits
 * for its animation event.
 */
#include "game/traps/hazards/TrapLongLinh.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/effects/EffectController.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

namespace {

const ln::MessageName kHehe{"Hehe"};

}  // namespace

LN_DEFINE_TYPE(TrapLongLinh)

void TrapLongLinh::Describe(ln::TypeBuilder<TrapLongLinh>& t) {
    t.Field("dauGiao", &TrapLongLinh::dauGiao).Field("playerScript", &TrapLongLinh::playerScript);
    t.Message("Hehe", &TrapLongLinh::Hehe).Message("Xien", &TrapLongLinh::Xien);
}

void TrapLongLinh::FindPlayer() {
    if (ln::GameObject* ninja = FindNinja()) playerScript = ninja->GetComponentInParent<NinjaMovementScript>();
}

void TrapLongLinh::Start() {
    FindPlayer();
    Invoke(kHehe, kCueDelay);
}

void TrapLongLinh::Hehe() {
    if (EffectController* fx = Effect()) fx->DamBayLong();
}

void TrapLongLinh::Xien() {
    if (EffectController* fx = Effect()) {
        // Without a spear tip the blood appears at the soldier's own position.
        const ln::Transform* tip = dauGiao.get();
        const ln::Vec3 p = tip ? tip->position() : transform().position();
        fx->ToeMau({p.x, p.y});
    }
    // Looked up again because Start may have found no ninja; if there is still none, the strike
    // shows its blood and harms nobody.
    if (!playerScript) FindPlayer();
    if (NinjaMovementScript* ninja = playerScript.get()) ninja->NinjaBiXien();
}

}  // namespace game
