// The wolf boss, at the end of the bamboo grove (scene "BossWolf"): a great ground beast that
// alternates a slam that raises a row of rock spikes, a charge across the arena ending in a lunge,
// and a leap off screen followed by a dive where the ninja stood. While the ninja is dead it
// taunts him instead. It follows the boss protocol (BossBase); its actions are the states of its
// state machine (Boss_Wolf_Main picks them; BossWolfRun, BossWolfAttackRun, Boss_Wolf_Jump,
// BossWoftDelayJumpAttack and Boss_Wolf_JumpAttack drive them), and BossWolfEventAnim relays its
// animation events here.
//
// The wolf kills only through its damage colliders: colliderBossRun while charging,
// colliderBossJump during the lunge and the dive, and the spike rows' rockColl; all of them are
// tagged "BossTrap", which the ninja's own trigger handling treats as an impaling trap. Its art
// faces right at positive x scale.
//
// Intro: the ninja walks into the arena's TriggerBossIntro, which calls PlayIntro: the trigger
// "PlayIntro" wakes the state machine and, 2 s later, StartGame fills the HP bar.
#pragma once

#include "game/bosses/BossBase.h"
#include "game/bosses/BossIntro.h"

namespace ln {
class AudioSource;
class ParticleSystem;
}  // namespace ln

namespace game {

class BossWolfScript : public BossBase, public BossIntro {
    LN_TYPE(BossWolfScript, BossBase)

public:
    // Seconds from the intro to the HP bar's fill.
    static constexpr float kStartGameDelay = 2.0f;
    // Seconds after the death before the last groan.
    static constexpr float kDeathGroanDelay = 3.2f;

    ln::Ref<ln::Rigidbody2D> rb;                 // the root's body, found at scene start
    ln::Ref<ln::GameObject> colliderBossJump;    // the lunge's and the dive's damage collider
    ln::Ref<ln::GameObject> colliderBossRun;     // the charge's damage collider
    bool canJump = false;                        // the take-off event has fired: the leap may move
    float oldPosXPlayer = 0.0f;                  // the ninja's x marked for the dive
    ln::Ref<ln::ParticleSystem> jump_RockFx;     // warning dust under the marked x
    ln::Ref<ln::ParticleSystem> run_RockFx;      // dust burst of the lunge
    ln::Ref<ln::ParticleSystem> run_lightningFX; // plays while charging
    ln::Ref<ln::ParticleSystem> AttackFx;        // the slam's burst
    ln::Ref<ln::ParticleSystem> RoiFx;           // the dive's landing burst
    ln::Ref<ln::ParticleSystem> dieFX;           // the death burst
    ln::Ref<ln::GameObject> attack_RockFx;       // the two spike rows: child 0 faces left, child 1 right
    ln::Ref<ln::Transform> posAttack_RockFx;     // where the rows are placed for a slam
    ln::Ref<ln::AudioSource> HitAudio, JumpDownAudio, RockAudio, WolfDeathAudio, WolfDeathAudio1;

    // Scene start: scale, the level's objects, facing the ninja, the hit points.
    void Start() override;

    // ---- the intro ----
    void PlayIntro() override;
    void StartGame();  // HPIntro

    // ---- facing (the art faces right at positive scale) ----
    void CheckDirection();                   // faces the ninja
    void CheckDirection(ln::Vec3 target);    // faces a point

    // ---- animation events and effects ----
    // Marks the ninja's x for the dive and shows the warning dust there.
    void PlayJump_RockFx(float posX);
    // The slam: shake, burst, the spike row in front, the hit sound.
    void AttackEffect();
    void ActiveAttackRockFX();
    // The lunge: shake, dust, sounds.
    void AttackRun();
    // The dive's landing burst and sound.
    void FallVFX();
    void DieAnimEvent();
    void DieAnimEvent1();

    void iDied() override;

protected:
    bool ArtFacesRight() const override { return true; }

private:
    ln::Routine DeathGroan();
};

}  // namespace game
