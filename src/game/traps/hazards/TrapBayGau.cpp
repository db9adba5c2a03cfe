/*
 * Springs on the ninja's collider and then either breaks at once or goes into a hold. During a
 * hold two things run side by side: Update follows him or reacts to his death, while the TrapBreak
 * routine waits out timeHold. The holding path sets actived last, and that flag is what lets
 * Update act.
 */
#include "game/traps/hazards/TrapBayGau.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "game/effects/EffectController.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(TrapBayGau)

void TrapBayGau::Describe(ln::TypeBuilder<TrapBayGau>& t) {
    t.Field("timeHold", &TrapBayGau::timeHold)
        .Field("anim", &TrapBayGau::anim)
        .Field("actived", &TrapBayGau::actived)
        .Field("player", &TrapBayGau::player)
        .Field("ninjaScript", &TrapBayGau::ninjaScript)
        .Field("br", &TrapBayGau::br);
    t.Routine("TrapBreak", &TrapBayGau::TrapBreak);
}

void TrapBayGau::Start() { SetUpHold(); }

void TrapBayGau::OnTriggerEnter2D(ln::Collider2D& other) {
    if (!IsNinja(other)) return;
    DisableOwnCollider();
    TakeNinja(other);
    FireAnim("Hit");
    if (EffectController* fx = Effect()) fx->DamBayGau();
    if (!ninjaScript) {
        Break();
        actived = false;
        RemoveLater(kRemoveAfterBreak);
        return;
    }
    if (NinjaBreaksIt()) {
        BreakOnSpring();
        return;
    }
    HoldNinja();
    StartRoutine(TrapBreak());
    actived = true;
}

void TrapBayGau::Update() {
    if (!actived) return;
    const NinjaMovementScript* ninja = ninjaScript.get();
    // A death opens the jaws early but schedules no removal here; that stays with TrapBreak, which
    // with timeHold 2 asks for it 2 s after the spring.
    if (ninja && ninja->isDieing) Break();
    else MoveToNinja();
}

ln::Routine TrapBayGau::TrapBreak() {
    co_await ln::WaitForSeconds(timeHold);
    Break();
    RemoveLater(kRemoveAfterBreak);
}

}  // namespace game
