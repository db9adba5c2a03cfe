// The flying boss, at the end of the forest (scene "BossFly"): a great winged beast that sleeps
// in its nest until the level's intro wakes it, then flies about the arena choosing among a claw
// strike, a diving crash, walls of flying rocks, aimed fireballs and hands that burst from the
// ground under the ninja. It follows the boss protocol (BossBase); its actions are the states of
// its state machine (BossState and its behaviours: Boss_Fly_Start, the hub Boss_Main, Boss_FlyFast,
// Boss_Shoot, Boss_Summon and the follow states), and BossEventAnimation relays its animation
// events here. Its art faces left at positive x scale; it starts facing left.
//
// It kills by sweeps at set moments (the claw's box ChemDamage, the crash's circle FlyFastDamage),
// and through what it makes: rocks and fireballs (Boss2Bullet) and ground hands
// (BossFlyHandSummon).
#pragma once

#include "game/bosses/BossBase.h"

namespace ln {
class AudioSource;
class ParticleSystem;
}  // namespace ln

namespace game {

class BossScript : public BossBase {
    LN_TYPE(BossScript, BossBase)

public:
    float speed = 4.0f;        // set to 0 at death
    float speedFollow = 8.0f;  // the hub's flying speed, units per second
    ln::Ref<ln::Transform> startPoint;         // where the claw's reach ray starts
    ln::Ref<ln::Transform> ChemPos, ChemFxObj; // where the claw effect shows
    ln::Ref<ln::ParticleSystem> ChemFx1, ChemFx2;  // the claw effect facing right / left
    ln::Ref<ln::ParticleSystem> RoiFx, RoiFlyFx;   // the crash's burst; the dive's start
    ln::Ref<ln::GameObject> bossSleepPlace;        // the nest, hidden when the intro ends
    ln::Ref<ln::AudioSource> attackSound, goarSound, explosionSound;  // claw, roar, crash

    // Scene start: scale, the level's objects, style 0, the hit points, facing left.
    void Start() override;

    // The protocol's intro, with the opening camera shake.
    void HPIntro() override;
    void iDied() override;

    // ---- facing and reach ----
    void CheckDirection();     // faces the ninja
    bool IsOnLeftSide() const; // the root is left of x = 0
    // The ray from startPoint along dir, attackDistance[AttackStyle] long: its first hit is the ninja.
    bool CanAttack() const;

    // ---- strikes and effects (animation events) ----
    // The claw: a 5 x 5.5 box in front of the boss.
    void ChemDamage();
    void XienFx();
    // The crash: a circle of radius 3 one unit below the boss.
    void FlyFastDamage();
    void FallVFX();
    void FallFlyVFX();
    void GoarSound();
    void TurnOffBossSleepObj();

protected:
    bool ArtFacesRight() const override { return false; }
};

}  // namespace game
