/*
 * Carries out the two shots a sniper can make, each called by its own animation event. Both take
 * the same path: sound and effect, then GuardRay for what is on the line, then the wound if that
 * is the ninja, then CoolDown. The gun and the dart differ in their effects and in the wound
 * method they call.
 */
#include "game/enemies/Sniper.h"

#include "engine/fx/ParticleSystem.h"
#include "game/effects/EffectController.h"
#include "game/enemies/EnemyLinks.h"
#include "game/enemies/LineShooterFields.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

LN_DEFINE_TYPE(Sniper)

void Sniper::Describe(ln::TypeBuilder<Sniper>& t) {
    DescribeLineShooter(t);
    t.Field("GunHead", &Sniper::GunHead)
        .Field("readyA", &Sniper::readyA)
        .Field("maufun", &Sniper::maufun)
        .Field("bulletEff", &Sniper::bulletEff);
    t.Message("ReadyToFire", &Sniper::ReadyToFire)
        .Message("FireOneShot", &Sniper::FireOneShot)
        .Message("Shoot", &Sniper::Shoot)
        .Message("die", &Sniper::die)
        .Message("Hit", &Sniper::Hit)
        .Message("Hit2", &Sniper::Hit2)
        .Message("DashOver", &Sniper::DashOver)
        .Message("Exp", &Sniper::Exp);
}

void Sniper::FireOneShot() {
    PlaySound(fireA);
    // Without a GunHead only the flash is skipped. The flash points along the sign of dir.x, and 0
    // counts as right.
    if (const ln::Transform* muzzle = GunHead.get())
        if (EffectController* fx = enemy::FindEffects())
            fx->FireInTheGun({muzzle->position().x, muzzle->position().y}, {dir.x < 0.0f ? -1.0f : 1.0f, 0.0f});
    // Cast at the moment of the shot, so a ninja who has left the line since he was spotted is
    // missed.
    const ln::RaycastHit2D hit = GuardRay();
    if (enemy::IsPlayer(hit)) {
        if (EffectController* fx = enemy::FindEffects()) fx->ToeMau(hit.point);
        if (NinjaMovementScript* ninja = enemy::NinjaOf(*hit.collider)) ninja->NinjaBiBan();
    }
    CoolDown();
}

void Sniper::Shoot() {
    PlaySound(fireA);
    if (ln::ParticleSystem* trail = bulletEff.get()) trail->Play();
    const ln::RaycastHit2D hit = GuardRay();
    if (enemy::IsPlayer(hit))
        if (NinjaMovementScript* ninja = enemy::NinjaOf(*hit.collider)) ninja->NinjaBiDinhDoc();
    CoolDown();
}

}  // namespace game
