// The vampire, at the top of the mountain (scene "BossDracula"). It fights in two forms. As a
// vampire its body takes no harm: only its heart (BossDraculaHeart), floating about the arena and
// gliding to a new place every two seconds, bleeds it, by shuriken (HeartTakeDamage) or dash
// (HeartTakeDamageDash). Between dashes about the arena and teleports it raises fire spikes from
// the floor (BossDraculaSkill1) and sends bats at the ninja (BossDraculaBat). Once the heart has
// lost it half its hit points it becomes a giant bat, whose body is hurt like any boss's (Hit,
// DashOver), and which swoops across the arena (its fly-fast collider), dives onto the ninja (the
// box sweep AttackDamage, from the animation event BatAttackDamage) and circles the arena with
// fireballs.
//
// It follows the boss protocol (BossBase). Each form has its own art, on its own child, with its
// own state machine (animatorController for the vampire, animatorControllerBat for the bat); both
// children sit right under the root, where the body and its hit collider (tagged "Boss") are, so
// the states of either bind to this controller. Its art faces left at positive x scale; it starts
// facing left.
#pragma once

#include "game/bosses/BossBase.h"

namespace ln {
class AudioSource;
class ParticleSystem;
}  // namespace ln

namespace game {

class CharacterTrail;

class BossDracula : public BossBase {
    LN_TYPE(BossDracula, BossBase)

public:
    // The fly-fast collider is live from 0.5 s after the swoop starts, for 0.5 s.
    static constexpr float kFlyFastDamageDelay = 0.5f;
    static constexpr float kFlyFastDamageTime = 0.5f;
    // The teleport's scale-up: from 0.1, after 0.5 s, for 0.5 s, 1 % of the way back each frame.
    static constexpr float kTeleportScale = 0.1f;
    static constexpr float kTeleportGrowDelay = 0.5f;
    static constexpr float kTeleportGrowTime = 0.5f;
    static constexpr float kTeleportGrowStep = 0.01f;

    float speedDracula = 4.0f;  // the vampire's flying speed, units per second (0 at death)
    float speedBat = 4.0f;      // the bat's
    ln::Ref<ln::Animator> animatorControllerBat;       // the bat form's state machine
    ln::Ref<ln::GameObject> bossFormDracula, bossFormBat;  // the two forms' art
    ln::Ref<ln::GameObject> draculaHeart;              // the heart (may be absent)
    bool isBatForm = false;
    ln::Ref<ln::GameObject> batDamageFlyFast;          // the swoop's damage collider ("BossTrap")
    ln::Ref<CharacterTrail> characterTrail;            // afterimages while it dashes
    ln::Ref<ln::ParticleSystem> BatHitGroundFx, TeleOut, TeleIn, batFlyFast, batDie;
    ln::Ref<ln::AudioSource> attackDraculaSound, flyFastDraculaSound, goarSound, daLanSound, chimSound;

    // Scene start: vampire form, scale, the level's objects, the hit points, facing left.
    void Start() override;

    // The protocol's intro, with the opening camera shake.
    void HPIntro() override;
    void iDied() override;

    // ---- damage ----
    // A shuriken or a dash on the body: only the bat can be hurt so.
    void Hit(ln::Vec2 p);
    void DashOver();
    // From the heart: only the vampire can be hurt so. A hit that leaves half the hit points or
    // fewer (maxHp / 2, whole division) starts the transformation ("Transform").
    void HeartTakeDamage();
    void HeartTakeDamageDash();

    // ---- facing and form ----
    void FaceDirToPlayer();
    ln::Vec2 GetDir() const { return dir; }
    bool IsOnLeftSide() const;  // the root is left of x = 0
    bool IsBossDie() const { return EnemyDead; }
    // true: the bat shows, the vampire and its heart hide; false: the reverse.
    void TransformDraculaToBat(bool change);

    // ---- strikes, effects and sounds ----
    void BatFlyFastFX();
    void BatHitGroundVFX();  // the dive's dust, 2 units below the root, with its thud
    void TeleportVFX();      // the scale-up from nothing and the smoke where it appears
    void PlayDashEffect();
    void GoarSound();
    void AttackDraculaSound();
    void FlyFastDraculaSound();
    void DaLanSound();
    void ChimSound();
    void BatDie();           // the bat's fall: a long shake and its burst
    // Switches the swoop's collider on after 0.5 s, for 0.5 s.
    ln::Routine DamageBatFlyFast();
    // The dive's strike: a 5 x 2 box one unit below the root.
    void AttackDamage();
    // A circle of radius 3 one unit below the root (no step of the fight uses it).
    void FlyFastDamage();

protected:
    bool ArtFacesRight() const override { return false; }

private:
    ln::Routine ScaleUp();
    bool growing_ = false;  // the teleport's scale-up runs
};

}  // namespace game
