/*
 * Springs once, then leaves the harm to another object that it switches on. The trigger settles
 * the outcome in a single pass, and actived lets Update follow the ninja or react to his death.
 * Removal is asked for from more than one place: at the spring, and again from TrapBreak after a
 * death.
 */
#include "game/traps/hazards/TrapLong.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "game/effects/EffectController.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

namespace {

// Must match the name registered in Describe, since Invoke reaches the method by it.
const ln::MessageName kTrapBreak{"TrapBreak"};

}  // namespace

LN_DEFINE_TYPE(TrapLong)

void TrapLong::Describe(ln::TypeBuilder<TrapLong>& t) {
    t.Field("timeHold", &TrapLong::timeHold)
        .Field("CaiLong", &TrapLong::CaiLong)
        .Field("enemyBay", &TrapLong::enemyBay)
        .Field("anim", &TrapLong::anim)
        .Field("actived", &TrapLong::actived)
        .Field("player", &TrapLong::player)
        .Field("ninjaScript", &TrapLong::ninjaScript)
        .Field("br", &TrapLong::br)
        .Field("used", &TrapLong::used);
    t.Message("TrapBreak", &TrapLong::TrapBreak);
}

void TrapLong::Start() {
    SetUpHold();
    used = false;
}

void TrapLong::OnTriggerEnter2D(ln::Collider2D& other) {
    if (!IsNinja(other) || used) return;
    used = true;
    DisableOwnCollider();
    TakeNinja(other);
    if (EffectController* fx = Effect()) fx->DamBayGau();
    FireAnim("Hit");
    if (!ninjaScript) return;
    if (NinjaBreaksIt()) {
        BreakOnSpring();
        return;
    }
    HoldNinja();
    actived = true;
    // The soldier takes precedence: CaiLong is switched on only when enemyBay is empty, and with
    // neither set the ninja is merely held.
    if (ln::GameObject* soldier = enemyBay.get()) soldier->SetActive(true);
    else if (ln::GameObject* cage = CaiLong.get()) cage->SetActive(true);
    RemoveLater(kRemoveAfterSpring);
}

void TrapLong::Update() {
    if (!actived) return;
    const NinjaMovementScript* ninja = ninjaScript.get();
    if (ninja && ninja->isDieing) {
        Break();
        Invoke(kTrapBreak, kBreakAfterDeath);
    } else {
        MoveToNinja();
    }
}

// Dying 1 s after the spring brings this call at 1.5 s, which asks for removal at 4.5 s, ahead of
// the 5 s set at the spring.
void TrapLong::TrapBreak() {
    Break();
    RemoveLater(kRemoveAfterBreak);
}

}  // namespace game
