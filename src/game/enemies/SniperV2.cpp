/*
 * Runs the rise, shot and retreat of a dart shooter. Spotted starts ActiveTrigger, a chain of
 * timed waits that switches the effects and the hit box. Shoot is not called from that chain: it
 * comes from the animation, so the animation's timing and the three wait constants have to be kept
 * in step.
 */
#include "game/enemies/SniperV2.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/effects/EffectController.h"
#include "game/enemies/EnemyLinks.h"
#include "game/enemies/LineShooterFields.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(SniperV2)

void SniperV2::Describe(ln::TypeBuilder<SniperV2>& t) {
    DescribeLineShooter(t);
    t.Field("GunHead", &SniperV2::GunHead)
        .Field("bulletEff", &SniperV2::bulletEff)
        .Field("RockEff", &SniperV2::RockEff)
        .Field("boxCollider", &SniperV2::boxCollider);
    t.Message("Shoot", &SniperV2::Shoot)
        .Message("die", &SniperV2::die)
        .Message("Hit", &SniperV2::Hit)
        .Message("Hit2", &SniperV2::Hit2)
        .Message("DashOver", &SniperV2::DashOver)
        .Message("Exp", &SniperV2::Exp)
        .Routine("ActiveTrigger", &SniperV2::ActiveTrigger);
}

// Takes the box on the shooter's own object, replacing any set through the registered field.
void SniperV2::SetUp() { boxCollider = GetComponent<ln::BoxCollider2D>(); }

void SniperV2::Spotted() { StartRoutine(ActiveTrigger()); }

ln::Routine SniperV2::ActiveTrigger() {
    if (ln::ParticleSystem* rubble = RockEff.get()) rubble->Play();
    co_await ln::WaitForSeconds(kRiseTime);
    SetTrigger("ban");
    // Counted from the rubble, the box goes on at 0.8 s, the trail plays at 0.95 s and the box
    // goes off at 1.95 s, so the shooter can be hit for 1.15 s.
    if (ln::BoxCollider2D* box = boxCollider.get()) box->SetEnabled(true);
    co_await ln::WaitForSeconds(kTrailDelay);
    if (ln::ParticleSystem* trail = bulletEff.get()) trail->Play();
    co_await ln::WaitForSeconds(kUpTime);
    // The references are fetched again after the wait, since either object may have gone in the
    // meantime.
    if (ln::ParticleSystem* rubble = RockEff.get()) rubble->Stop();
    if (ln::BoxCollider2D* box = boxCollider.get()) box->SetEnabled(false);
}

void SniperV2::Shoot() {
    PlaySound(fireA);
    const ln::RaycastHit2D hit = GuardRay();
    if (enemy::IsPlayer(hit)) {
        if (EffectController* fx = enemy::FindEffects()) fx->ToeMau(hit.point);
        if (NinjaMovementScript* ninja = enemy::NinjaOf(*hit.collider)) ninja->NinjaBiDinhDoc();
    }
    CoolDown();
}

}  // namespace game
