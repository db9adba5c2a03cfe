// The gunner: a marker soldier with the spear guard's patrol, sighting and chase that shoots
// instead of thrusting. It opens fire as soon as the ninja stands within its gun's full reach
// (attackDistance), with no first-sight cue. Its attack animation raises, through
// LinhGacSungAnimation, "Ban" (a shot with a muzzle flash at GunHead), "DemonAttack" (a shot of the
// second kind, with the EffBullet trail instead of the flash) and "nap" (the reload sound). A shot
// is a ray from startPoint along the facing for attackDistance: sparks off a shielded ninja, else
// blood and NinjaBiBan. A hit it survives makes it call out (EnemiesGoBack1) and turn back.
#pragma once

#include "game/enemies/MarkerSoldier.h"

namespace ln {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace ln

namespace game {

class LinhGacSung : public MarkerSoldier {
    LN_TYPE(LinhGacSung, MarkerSoldier)

public:
    ln::Ref<ln::Transform> GunHead;            // the muzzle: where the flash is played
    ln::Ref<ln::AudioSource> audios;           // the gun's sound source
    const ln::AudioClip* napdan = nullptr;     // reload
    const ln::AudioClip* bandan = nullptr;     // shot
    ln::Ref<ln::ParticleSystem> EffBullet;     // the trail of the second kind of shot

    // Set-up and tick are the marker soldier's.

    // The attack step: chase, and fire when the ninja is within attackDistance.
    void DiXien();
    // Strike events of the attack animation.
    void Ban();
    void DemonAttack();
    void Nap();

    // Damage entry points (see EnemyBase); Hit2, DashOver and Exp are the family's (Soldier).
    void Hit(ln::Vec2 p);
    void iDied() override;

protected:
    void AttackStep() override { DiXien(); }

private:
    void Shot();  // the bang and the ray's outcome
};

}  // namespace game
