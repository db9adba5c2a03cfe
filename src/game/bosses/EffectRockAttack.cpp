/*
 * Each time the object is enabled, three timers start side by side: one raises the spikes, one
 * opens and closes the damage collider, and one calls HideEffect. HideEffect ends by switching the
 * object off, which readies the row for the next enable.
 */
#include "game/bosses/EffectRockAttack.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace game {

LN_DEFINE_TYPE(EffectRockAttack)

void EffectRockAttack::Describe(ln::TypeBuilder<EffectRockAttack>& t) {
    t.Field("objects", &EffectRockAttack::objects).Field("rockColl", &EffectRockAttack::rockColl).Field("timeStep", &EffectRockAttack::timeStep);
    t.Message("HideEffect", &EffectRockAttack::HideEffect)
        .Routine("RaiseSpikes", &EffectRockAttack::RaiseSpikes)
        .Routine("ArmCollider", &EffectRockAttack::ArmCollider);
}

void EffectRockAttack::OnEnable() {
    StartRoutine(RaiseSpikes());
    Invoke("HideEffect", kHideAfter);
    StartRoutine(ArmCollider());
}

ln::Routine EffectRockAttack::RaiseSpikes() {
    // Reset on each run, because the last run left timeStep grown. With ten spikes the tenth rises
    // after 0.01 + 0.02 + ... + 0.09 = 0.45 s.
    timeStep = kFirstStep;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (ln::GameObject* spike = objects[i].get()) spike->SetActive(true);
        co_await ln::WaitForSeconds(timeStep);
        timeStep += kFirstStep;
    }
}

ln::Routine EffectRockAttack::ArmCollider() {
    co_await ln::WaitForSeconds(kArmAfter);
    if (ln::GameObject* c = rockColl.get()) c->SetActive(true);
    co_await ln::WaitForSeconds(kArmedFor);
    if (ln::GameObject* c = rockColl.get()) c->SetActive(false);
}

void EffectRockAttack::HideEffect() {
    for (const auto& spike : objects)
        if (ln::GameObject* s = spike.get()) s->SetActive(false);
    if (ln::GameObject* c = rockColl.get()) c->SetActive(false);
    // Last, since it switches off the object this component sits on.
    gameObject().SetActive(false);
}

}  // namespace game
