/*
 * Makes a marker soldier shoot. DiXien chases and starts the swing, then the animation's events
 * call Ban or DemonAttack, which differ only in the effect they play before both go through Shot.
 * Nap only plays a sound and changes no state.
 */
#include "game/enemies/LinhGacSung.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "game/effects/EffectController.h"
#include "game/enemies/EnemyLinks.h"
#include "game/enemies/SoldierFields.h"

namespace game {

LN_DEFINE_TYPE(LinhGacSung)

void LinhGacSung::Describe(ln::TypeBuilder<LinhGacSung>& t) {
    DescribeMarkers(t);
    DescribeSoldierRecord(t);
    t.Field("attackingTime", &LinhGacSung::attackingTime)
        .Field("crit", &LinhGacSung::crit)
        .Field("active", &LinhGacSung::active)
        .Field("GunHead", &LinhGacSung::GunHead)
        .Field("audios", &LinhGacSung::audios)
        .Field("napdan", &LinhGacSung::napdan)
        .Field("bandan", &LinhGacSung::bandan)
        .Field("EffBullet", &LinhGacSung::EffBullet);
    t.Message("Hit", &LinhGacSung::Hit)
        .Message("Hit2", &LinhGacSung::Hit2)
        .Message("DashOver", &LinhGacSung::DashOver)
        .Message("Exp", &LinhGacSung::Exp)
        .Message("Ban", &LinhGacSung::Ban)
        .Message("DemonAttack", &LinhGacSung::DemonAttack)
        .Message("Nap", &LinhGacSung::Nap)
        .Routine("AttackCoolDown", &LinhGacSung::AttackCoolDown);
}

void LinhGacSung::DiXien() {
    target = player;
    // The swing starts at the same attackDistance that Shot gives its ray, so the two ranges stay
    // matched when the field is edited.
    ChaseAndSwing(attackDistance);
}

void LinhGacSung::Ban() {
    // A missing muzzle or effect controller costs only the flash; the shot below is still fired.
    if (const ln::Transform* muzzle = GunHead.get())
        if (EffectController* fx = Effect()) fx->FireInTheGun({muzzle->position().x, muzzle->position().y}, dir);
    Shot();
}

void LinhGacSung::DemonAttack() {
    if (ln::ParticleSystem* trail = EffBullet.get()) trail->Play();
    Shot();
}

void LinhGacSung::Nap() { enemy::PlayClip(audios.get(), napdan); }

void LinhGacSung::Shot() {
    // Played before the ray is cast, so the bang is heard whether or not the shot meets the ninja.
    enemy::PlayClip(audios.get(), bandan);
    Strike(Ray(attackDistance), &NinjaMovementScript::NinjaBiBan);
}

void LinhGacSung::Hit(ln::Vec2) {
    // A killed gunner leaves here, so neither the call nor the turn follows a fatal hit.
    if (!HitSurvived(*this, true)) return;
    if (MainEventsLog* run = mainEvent.get()) run->EnemiesGoBack1();
    ReversePatrol();
}

void LinhGacSung::iDied() { DieInPlace(); }

}  // namespace game
