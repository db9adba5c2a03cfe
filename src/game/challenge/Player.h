// The challenge warrior: moved by the keys' left / right or the on-screen joystick, and by the
// HUD's action buttons (UIInGame's events, bound when the arena starts): jump, dash, a three-hit
// combo on the ground and another in the air, chained press by press, and four skills (a
// three-way slash, a long flurry with a final dash, a rising slash, and the guard summon).
//
// The combo: each press waits for the attack timer of the last hit; a press while the move timer
// of the last hit still runs continues the chain, one after it starts over. The move timer
// running out also gives movement back (state `move`) and, after an air chain, gravity.
// The strikes themselves are animation events on the art (AnimAttack, EffectAnimCombo, DoFreeze).
//
// Shortcuts while testing on a keyboard (only in `move` for the first two): the jump action
// jumps, the dash action dashes, the throw action attacks.
#pragma once

#include "engine/core/Routine.h"
#include "game/challenge/Stat.h"

namespace ln {
class Animator;
class Joystick;
class ParticleSystem;
class Text;
}  // namespace ln

namespace game {

class CharacterController2D;
class UIInGame;

enum class PlayerState { move = 0, attack = 1, die = 2 };

class Player : public Stat {
    LN_TYPE(Player, Stat)

public:
    static constexpr float kJumpHeight = 2.3f, kJumpTime = 0.5f;  // the jump always ends at this height
    static constexpr float kDeathToResult = 3.0f;                 // seconds of game time
    static constexpr float kGuardDropFrom = 20.0f, kGuardHover = 2.5f, kGuardDropTime = 0.3f;
    static constexpr float kGuardStay = 9.0f, kGuardLeaveY = 100.0f, kGuardLeaveTime = 1.0f;

    ln::Ref<UIInGame> uiInGame;                // found when the arena does not set it
    ln::Ref<ln::Text> playerHpText;            // from the HUD
    ln::Ref<ln::Transform> playerHpTransform;  // from the HUD: shaken when hit
    ln::Ref<CharacterController2D> controller;
    float runSpeed = 3.0f;
    float horizontalMove = 0.0f;
    ln::Ref<ln::Joystick> joystick;            // found when the arena does not set it
    ln::Ref<ln::Animator> animator;
    bool canAttack = true;
    float timerResetCanAttack = 0.0f;
    float timerResetCanMove = 0.0f;
    int comboHits = 0;  // 0..3
    ln::Ref<ln::ParticleSystem> jumpVfx, dashVfx, runVfx, flyVfx;
    ln::Ref<ln::GameObject> guardObj;  // the guard of skill 4
    PlayerState state = PlayerState::move;

    void Awake() override;
    // Binds the HUD's events and takes its HP display.
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

    void PlayerMeleeAttack();
    // Each takes whether its button's cool-down runs (then, or when dead, it does nothing).
    void PlayerJump(bool coolDown);
    void PlayerDash(bool coolDown);
    void PlayerSkill1(bool coolDown);
    void PlayerSkill2(bool coolDown);
    void PlayerSkill3(bool coolDown);
    void PlayerSkill4(bool coolDown);

    void TakeDamage(int damage, bool enemyFall) override;
    void Die() override;

private:
    ln::Routine ShowResultAfterDeath();
    void Bind();
    void Unbind();
    // Enters an attack or skill: state attack, the attack spent, the two timers.
    void StartAction(float attackTimer, float moveTimer);
    void ShowHp();
    float JoystickX() const;

    int listeners_[7] = {};
    bool bound_ = false;
};

}  // namespace game
