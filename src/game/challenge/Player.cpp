/*
 * Turns keys, joystick and HUD events into the warrior's moves, attacks and skills. Start finds
 * the HUD and Bind hooks its events to the same methods that Update calls for the keys. Attacks,
 * the dash and the first three skills put state in attack and set timers; Update counts these down
 * and gives back the attack, movement and gravity, while FixedUpdate walks him only in state move.
 * Damage goes through Stat, which calls Die here, and a routine then shows the result. OnDestroy
 * has to unhook the HUD.
 */
#include "game/challenge/Player.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "game/challenge/CharacterController2D.h"
#include "game/challenge/EffectAnimCombo.h"
#include "game/challenge/UIInGame.h"

namespace game {

namespace {

// One press of the combo: what plays, the next count and the two timers (seconds).
struct ComboHit {
    const char* state;
    int next;
    // Seconds until canAttack returns. It is shorter than moveTimer in every row: the time between
    // the two is when a press continues the chain.
    float attackTimer;
    float moveTimer;
};
constexpr ComboHit kGround[] = {{"Attack1", 1, 0.2f, 0.5f}, {"Attack2", 2, 0.4f, 0.6f}, {"Attack3_1", 3, 0.4f, 1.4f}};
constexpr ComboHit kGroundFinisherAlt = {"Attack3_2", 3, 0.65f, 1.4f};
constexpr ComboHit kAir[] = {{"Attack1Air", 1, 0.45f, 0.75f}, {"Attack3Air", 2, 0.4f, 0.7f}, {"Attack5Air", 3, 0.5f, 1.8f}};
// Rolls 0 to 5 give Attack3_1 and 6 to 9 give Attack3_2.
constexpr int kFinisherRoll = 6;  // of 10: the first finisher

// The steps of the ground and air chains (units, seconds).
constexpr float kAttack2Step = 0.3f, kAttack2StepTime = 0.1f;
constexpr float kFinisherStep = 0.5f, kFinisherStepTime = 0.3f, kFinisherStepDelay = 0.3f;
constexpr float kAir2Step = 1.0f, kAir2StepTime = 0.1f, kAir2StepDelay = 0.2f;
constexpr float kSlamY = -0.27f, kSlamTime = 0.15f, kSlamDelay = 0.5f;

// Skills: timers (attack / move) and the HUD's busy time.
constexpr float kSkill1Time = 1.1f, kSkill1Busy = 1.05f;
constexpr float kSkill1Drop = -20.0f, kSkill1Back = -1.0f, kSkill1BackTime = 0.1f, kSkill1BackDelay = 0.6f;
constexpr float kSkill2Time = 3.3f, kSkill2Busy = 3.3f;
constexpr float kSkill2DropY = -0.3f, kSkill2DropTime = 0.05f;
struct Lunge {
    float offset, delay, time;
};
constexpr Lunge kSkill2Lunges[] = {{0.5f, 0.05f, 0.1f}, {2.0f, 2.1f, 0.3f}, {7.5f, 2.7f, 0.05f}};
constexpr float kSkill3Time = 0.45f, kSkill3Busy = 0.35f;
// The rise is over at 0.4 s, before the 0.45 s move timer brings gravity back.
constexpr float kSkill3RiseY = 2.5f, kSkill3RiseTime = 0.3f, kSkill3RiseDelay = 0.1f;

// HP display shake: seconds, strength, vibrato, randomness.
constexpr float kHpShakeTime = 0.05f, kHpShakeStrength = 0.1f;
constexpr int kHpShakeVibrato = 3;
constexpr float kHpShakeRandomness = 90.0f;

}  // namespace

LN_DEFINE_TYPE(Player)
void Player::Describe(ln::TypeBuilder<Player>& t) {
    t.Field("uiInGame", &Player::uiInGame)
        .Field("playerHpText", &Player::playerHpText)
        .Field("playerHpTransform", &Player::playerHpTransform)
        .Field("controller", &Player::controller)
        .Field("runSpeed", &Player::runSpeed)
        .Field("horizontalMove", &Player::horizontalMove)
        .Field("joystick", &Player::joystick)
        .Field("animator", &Player::animator)
        .Field("canAttack", &Player::canAttack)
        .Field("timerResetCanAttack", &Player::timerResetCanAttack)
        .Field("timerResetCanMove", &Player::timerResetCanMove)
        .Field("comboHits", &Player::comboHits)
        .Field("jumpVfx", &Player::jumpVfx)
        .Field("dashVfx", &Player::dashVfx)
        .Field("runVfx", &Player::runVfx)
        .Field("flyVfx", &Player::flyVfx)
        .Field("guardObj", &Player::guardObj)
        .Field("state", &Player::state)
        .Message("PlayerMeleeAttack", &Player::PlayerMeleeAttack)
        .Message("PlayerJump", &Player::PlayerJump)
        .Message("PlayerDash", &Player::PlayerDash)
        .Message("PlayerSkill1", &Player::PlayerSkill1)
        .Message("PlayerSkill2", &Player::PlayerSkill2)
        .Message("PlayerSkill3", &Player::PlayerSkill3)
        .Message("PlayerSkill4", &Player::PlayerSkill4);
}

void Player::Awake() {
    Stat::Awake();
    if (!controller) controller = GetComponent<CharacterController2D>();
    if (!animator) animator = gameObject().GetComponentInChildren<ln::Animator>(true);
}

// The HUD must be found before Bind, and Stat::Start must fill currenHP before ShowHp prints it.
// Without a HUD the keys still work.
void Player::Start() {
    if (!uiInGame) uiInGame = ln::GameObject::FindObjectOfType<UIInGame>(true);
    if (!joystick) joystick = ln::GameObject::FindObjectOfType<ln::Joystick>(true);
    if (UIInGame* ui = uiInGame.get()) {
        hpBar = ui->playerHpBar;
        playerHpText = ui->playerHpText;
        playerHpTransform = ui->playerHpUI;
    }
    Bind();
    Stat::Start();
    ShowHp();
}

void Player::OnDestroy() { Unbind(); }

// bound_ keeps a second call from adding the listeners twice. The lambdas hold a bare this, so
// Unbind has to run before the player is gone, and its slot numbers must match these.
void Player::Bind() {
    UIInGame* ui = uiInGame.get();
    if (!ui || bound_) return;
    bound_ = true;
    listeners_[0] = ui->PlayerAttackEvent.AddListener([this] { PlayerMeleeAttack(); });
    listeners_[1] = ui->PlayerJumpEvent.AddListener([this](bool cd) { PlayerJump(cd); });
    listeners_[2] = ui->PlayerDashEvent.AddListener([this](bool cd) { PlayerDash(cd); });
    listeners_[3] = ui->PlayerSkill1Event.AddListener([this](bool cd) { PlayerSkill1(cd); });
    listeners_[4] = ui->PlayerSkill2Event.AddListener([this](bool cd) { PlayerSkill2(cd); });
    listeners_[5] = ui->PlayerSkill3Event.AddListener([this](bool cd) { PlayerSkill3(cd); });
    listeners_[6] = ui->PlayerSkill4Event.AddListener([this](bool cd) { PlayerSkill4(cd); });
}

void Player::Unbind() {
    UIInGame* ui = uiInGame.get();
    if (!ui || !bound_) return;
    bound_ = false;
    ui->PlayerAttackEvent.RemoveListener(listeners_[0]);
    ui->PlayerJumpEvent.RemoveListener(listeners_[1]);
    ui->PlayerDashEvent.RemoveListener(listeners_[2]);
    ui->PlayerSkill1Event.RemoveListener(listeners_[3]);
    ui->PlayerSkill2Event.RemoveListener(listeners_[4]);
    ui->PlayerSkill3Event.RemoveListener(listeners_[5]);
    ui->PlayerSkill4Event.RemoveListener(listeners_[6]);
}

float Player::JoystickX() const {
    const ln::Joystick* j = joystick.get();
    return j ? j->Horizontal() : 0.0f;
}

void Player::Update() {
    // The dead skip the timers too: an expired move timer would put state back from die to move.
    if (isDied) return;
    const float dt = ln::Time::deltaTime();
    // The keys first; without them the joystick's direction, at full speed whatever its length.
    const float axis = (ln::Input::GetAction(ln::InputAction::Right) ? 1.0f : 0.0f) -
                       (ln::Input::GetAction(ln::InputAction::Left) ? 1.0f : 0.0f);
    horizontalMove = axis * runSpeed;
    // Both keys held cancel to 0 and also fall through to the stick. A stick at (0.3, 0.4)
    // normalises to (0.6, 0.8), giving 1.8 at runSpeed 3.
    if (axis == 0.0f)
        if (const ln::Joystick* j = joystick.get()) horizontalMove = j->Direction().Normalized().x * runSpeed;

    // This test holds back the keys alone; the HUD's buttons call the methods directly and can cut
    // into an attack.
    if (state == PlayerState::move) {
        if (ln::Input::GetActionDown(ln::InputAction::Jump)) PlayerJump(false);
        if (ln::Input::GetActionDown(ln::InputAction::Dash)) PlayerDash(false);
    }
    if (ln::Input::GetActionDown(ln::InputAction::Throw)) PlayerMeleeAttack();

    timerResetCanAttack -= dt;
    if (timerResetCanAttack <= 0.0f) canAttack = true;
    timerResetCanMove -= dt;
    if (timerResetCanMove <= 0.0f) {
        // Gravity returns only on leaving another state. A jump stays in move with gravity off, so
        // switching it on here each frame would spoil the rise.
        if (state != PlayerState::move)
            if (CharacterController2D* c = controller.get()) c->TurnOnGravity();
        state = PlayerState::move;
        comboHits = 0;
    }
}

void Player::FixedUpdate() {
    if (state != PlayerState::move) return;
    if (CharacterController2D* c = controller.get()) c->Move(horizontalMove * ln::Time::fixedDeltaTime(), animator.get());
}

// Overwrites what was left of an earlier action's timers. comboHits stays until Update clears it
// at the end of moveTimer.
void Player::StartAction(float attackTimer, float moveTimer) {
    state = PlayerState::attack;
    canAttack = false;
    timerResetCanAttack = attackTimer;
    timerResetCanMove = moveTimer;
}

void Player::PlayerMeleeAttack() {
    if (!canAttack || isDied) return;
    canAttack = false;
    state = PlayerState::attack;
    CharacterController2D* c = controller.get();
    ln::Animator* a = animator.get();
    // Without a controller no timer is set, so Update hands back attack and movement once the old
    // ones are out.
    if (!c) return;
    // The fourth press of a chain only spends the attack; the move timer ends the chain.
    if (comboHits >= 3) return;
    const bool grounded = c->IsOnGround();
    // The check above keeps the index in 0..2. Ground and air share comboHits, so one ground hit
    // followed by a press in the air plays row 1 of kAir. It is a copy because the finisher may be
    // swapped below.
    ComboHit hit = grounded ? kGround[comboHits] : kAir[comboHits];
    if (grounded) {
        if (comboHits == 0) {
            c->StopAllMove();
        } else if (comboHits == 1) {
            c->PlayerFacing(horizontalMove);
            c->MoveForward(kAttack2Step, kAttack2StepTime, 0.0f, false);
        } else {
            if (ln::Random::RangeInclusive(0, 9) >= kFinisherRoll) hit = kGroundFinisherAlt;
            c->PlayerFacing(JoystickX());
            c->MoveForward(kFinisherStep, kFinisherStepTime, kFinisherStepDelay, false);
        }
    } else {
        // Gravity stays off until the move timer ends the chain.
        c->TurnOffGravity();
        if (comboHits == 1) c->MoveForward(kAir2Step, kAir2StepTime, kAir2StepDelay, false);
        else if (comboHits == 2) c->MovePosY(kSlamY, kSlamTime, kSlamDelay, true);
    }
    if (a) a->Play(hit.state);
    comboHits = hit.next;
    // Both timers restart with each hit. After a ground press at 0 s the next may come from 0.2 s
    // and chains until 0.5 s; made at 0.3 s, it opens the finisher from 0.7 s to 0.9 s.
    timerResetCanAttack = hit.attackTimer;
    timerResetCanMove = hit.moveTimer;
}

void Player::PlayerJump(bool coolDown) {
    CharacterController2D* c = controller.get();
    // A finished chain blocks the jump until comboHits is cleared; after one or two ground hits
    // the HUD's button can still jump out.
    if (coolDown || isDied || !c || !c->IsOnGround() || comboHits >= 3) return;
    // Gravity would pull against the tween that lifts him. state is not changed, so he can steer
    // and start an air chain meanwhile.
    c->TurnOffGravity();
    if (ln::Rigidbody2D* body = c->m_Rigidbody2D.get())
        ln::Tweens::MoveY(transform(), kJumpHeight, kJumpTime)
            .SetEase(ln::Ease::OutCubic)
            .SetTarget(body)
            .OnComplete([this] {
                // A chain started in the air keeps him up until it ends.
                if (comboHits == 0)
                    if (CharacterController2D* cc = controller.get()) cc->TurnOnGravity();
            });
    if (ln::Animator* a = animator.get()) a->SetTrigger("Jump");
    EffectAnimCombo::PlayWithSound(jumpVfx.get());
}

// Leaves canAttack and comboHits alone, so an attack can follow during the dash and continue a
// chain.
void Player::PlayerDash(bool coolDown) {
    if (coolDown || isDied) return;
    ln::Animator* a = animator.get();
    if (a) a->SetTrigger("Dash");
    if (CharacterController2D* c = controller.get()) c->Dash(1.0f, a, dashVfx.get());
    state = PlayerState::attack;
    // Replaces the time that remained: a dash 0.2 s after a ground finisher cuts its last 1.2 s to
    // 0.5 s.
    timerResetCanMove = 0.5f;
}

// The skills do not test state or canAttack, so this one overrides a running attack, timers
// included.
void Player::PlayerSkill1(bool coolDown) {
    if (coolDown || isDied) return;
    StartAction(kSkill1Time, kSkill1Time);
    if (UIInGame* ui = uiInGame.get()) ui->SetTimeFinishUseSkill(kSkill1Busy);
    if (CharacterController2D* c = controller.get()) {
        if (ln::Rigidbody2D* body = c->m_Rigidbody2D.get()) body->SetVelocity({0.0f, kSkill1Drop});
        c->MoveForward(kSkill1Back, kSkill1BackTime, kSkill1BackDelay, false);
    }
    if (ln::Animator* a = animator.get()) a->Play("Skill1");
}

void Player::PlayerSkill2(bool coolDown) {
    if (coolDown || isDied) return;
    StartAction(kSkill2Time, kSkill2Time);
    if (UIInGame* ui = uiInGame.get()) ui->SetTimeFinishUseSkill(kSkill2Busy);
    CharacterController2D* c = controller.get();
    if (c) c->MovePosY(kSkill2DropY, kSkill2DropTime, 0.0f, false);
    if (ln::Animator* a = animator.get()) a->Play("Skill2");
    if (!c) return;
    ln::Rigidbody2D* body = c->m_Rigidbody2D.get();
    if (!body) return;
    const float startX = transform().position().x, dir = c->FacingSign();
    // startX and the facing are read once, so a lunge does not depend on where the one before
    // ended. StopAtWall is asked for all three at the press, not when they start.
    for (const Lunge& l : kSkill2Lunges)
        ln::Tweens::MoveX(transform(), c->StopAtWall(startX + l.offset * dir), l.time).SetDelay(l.delay).SetTarget(body);
}

void Player::PlayerSkill3(bool coolDown) {
    if (coolDown || isDied) return;
    StartAction(kSkill3Time, kSkill3Time);
    if (UIInGame* ui = uiInGame.get()) ui->SetTimeFinishUseSkill(kSkill3Busy);
    comboHits = 0;
    if (ln::Animator* a = animator.get()) a->Play("AttackUp");
    if (CharacterController2D* c = controller.get()) {
        c->MovePosY(kSkill3RiseY, kSkill3RiseTime, kSkill3RiseDelay, false);
        c->TurnOffGravity();
    }
}

// Leaves the warrior's state and timers alone, so he can go on fighting while the guard is out.
void Player::PlayerSkill4(bool coolDown) {
    if (coolDown || isDied) return;
    ln::GameObject* guard = guardObj.get();
    if (!guard) return;
    ln::Transform& g = guard->transform();
    // A new summon starts the guard's stay again.
    ln::Tweens::Kill(&g);
    guard->SetActive(true);
    g.SetParent(nullptr);
    g.SetPosition({transform().position().x, kGuardDropFrom, 0.0f});
    ln::Tweens::MoveY(g, kGuardHover, kGuardDropTime).SetEase(ln::Ease::OutCirc);
    // The delay counts from the summon: the guard is down at 0.3 s, leaves at 9 s and is hidden at
    // 10 s.
    ln::Tween leave = ln::Tweens::MoveY(g, kGuardLeaveY, kGuardLeaveTime).SetDelay(kGuardStay).SetEase(ln::Ease::InCirc);
    // The callbacks run seconds later, so they hold references that are looked up again, not raw
    // pointers.
    ln::Ref<ln::ParticleSystem> fly = flyVfx;
    ln::Ref<ln::GameObject> guardRef = guard;
    leave.OnStart([fly] {
        EffectAnimCombo::PlayWithSound(fly.get());
    });
    leave.OnComplete([guardRef] {
        if (ln::GameObject* o = guardRef.get()) o->SetActive(false);
    });
}

void Player::TakeDamage(int damage, bool enemyFall) {
    // The base lowers currenHP and may call Die, so the label is written afterwards: a hit of 8 on
    // 5 points shows 0.
    Stat::TakeDamage(damage, enemyFall);
    if (ln::Transform* hp = playerHpTransform.get()) {
        ln::Tweens::Kill(hp, true);  // a shake still running ends where it began first
        ln::Tweens::ShakePosition(*hp, kHpShakeTime, kHpShakeStrength, kHpShakeVibrato, kHpShakeRandomness);
    }
    ShowHp();
}

void Player::ShowHp() {
    if (ln::Text* t = playerHpText.get()) t->text = std::to_string(currenHP);
}

void Player::Die() {
    // Stat::TakeDamage calls Die again for hits after death; this keeps the result routine from
    // starting twice.
    if (isDied) return;
    Stat::Die();
    if (ln::Animator* a = animator.get()) a->SetBool("Die", true);
    state = PlayerState::die;
    if (CharacterController2D* c = controller.get()) {
        c->StopAllMove();
        c->Die();
    }
    StartRoutine(ShowResultAfterDeath());
}

ln::Routine Player::ShowResultAfterDeath() {
    co_await ln::WaitForSeconds(kDeathToResult);
    // Looked up after the wait, since the HUD may have changed meanwhile. Here the argument is
    // true; the wave win passes false.
    if (UIInGame* ui = uiInGame.get()) ui->FinishGame(true);
}

}  // namespace game
