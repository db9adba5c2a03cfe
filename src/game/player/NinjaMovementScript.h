// The ninja: the behaviour on the object tagged "Player" in every level scene.
//
// It owns the ninja's physics body and turns the player's input into running, jumping, double
// jumping, wall gripping and wall jumping (its own ground and wall record is built from contact
// callbacks); it carries the actions and skills (dash, throw, disguise, shield, kill-all,
// checkpoint) and the hazards, death and rebirth. One class over three files by concern:
//   NinjaMovement.cpp   set-up, frame and physics ticks, jumps, contacts, input operations
//   NinjaActions.cpp    dash, throw, disguise, shield, kill-all, checkpoint skill, debug switch
//   NinjaHazards.cpp    hit operations, death, rebirth, pickups, trap holds, gates, intro jump
//   NinjaMovementScriptType.cpp   the field and message table
// Enemies, traps and pickups read its public state (isDieing, dashing, isTransing, BVed,
// MaxSkillDash, PlayerLooksRight) and call its operations directly or by name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/LayerMask.h"

namespace ln {
class Animator;
class AudioSource;
class Collider2D;
class Collision2D;
class Joystick;
class ParticleSystem;
class Rigidbody2D;
class Toggle;
}  // namespace ln

namespace game {

class CameraFollowTarget;
class EffectController;
class FiTieuPool;
class MainEventsLog;
class NinjaPlatformRoot;
class SkillFiTieuPool;
class XacChetChay;

class NinjaMovementScript : public ln::Behaviour {
    LN_TYPE(NinjaMovementScript, ln::Behaviour)

public:
    // ---- tuning (scene data) ----
    float PlayerSpeed = 0.0f;       // running force factor; PlayerSpeedTrans while disguised
    float PlayerSpeedtg = 0.0f;     // PlayerSpeed saved at start
    float PlayerSpeedTrans = 0.0f;  // running force factor while disguised
    float maxVelocity = 0.0f;       // horizontal speed given at once when starting to run or turning
    float dashSpeed = 0.0f;
    float JumpForce = 0.0f;         // upward speed held during a jump
    float gravityScalef = 1.0f;     // body gravity scale while airborne or on a wall
    float forceUp = 0.0f;           // upward force when the disguise starts on the ground or ends
    float timeToMoveTarget = 1.0f;  // camera look-ahead follow rate
    ln::LayerMask dashLayer;        // layers of what stops a dash
    float FiCoolDown = 0.0f;        // throw cool-down
    float FiGCoolDown = 3.0f;
    float timeForChecking = 1.0f;   // hold time of the checkpoint skill
    float DashCoolDown = 0.0f, TransCoolDown = 0.0f, timeBV = 0.0f, timeTrans = 0.0f;  // from MainEventsLog
    bool MaxSkillDash = false;      // the dash upgrade is at its top level (breaks bear traps and cages)
    bool MaxSkillFi = false;

    // ---- movement state ----
    bool IsGrounded = false;
    bool WallTouch = false;
    std::vector<ln::Ref<ln::GameObject>> GroundedToObjectsList, WalledToObjectsList;
    bool DoubleJump = false;
    bool DJ_available = false;
    int j2 = 2;                     // 2 = left the ground without jumping; 0 after a ground or ledge jump
    float JumpForceCount = 0.0f;
    bool Btn_Jump_bool = false;
    int JustPressedSpace = 0;
    float walljump_count = 0.0f;    // late wall-jump window
    bool NoNeedForSafeJump_bool = false;
    int FixStateTimer = 0;
    int OnCollisionStayCounter = 0;
    int OnCollisionBugThreshold = 0;
    float Ground_X_MIN = -0.75f, Ground_X_MAX = 0.75f, Ground_Y_MIN = 0.5f, Ground_Y_MAX = 1.0f;
    bool PlayerLooksRight = true;
    bool stoping = true;
    bool Btn_Left_bool = false;
    bool Btn_Right_bool = true;
    bool isPressJoystick = false;
    bool Freezz = false;            // frozen in a trap
    bool Checking = false;          // holding the checkpoint skill
    bool isDieing = false;
    bool dashing = false;
    int dashOk = 0;                 // enemies killed since the dash began
    float timeToDash = 0.0f;
    bool canFi = true, canSkillFi = true, canAnBV = true, BVed = false;
    float tgbv = 0.0f;              // shield end time
    bool isTransing = false;
    float tgtrans = 0.0f;           // disguise end time
    float timeToTrans = 0.0f;       // next allowed disguise
    float timeCheckingAdd = 0.0f;
    bool isCheckDie = false;        // debug switch: deaths are cancelled
    ln::Vec3 ActiveCheckpoint{};
    bool dangphattiengtreo = false; // the wall-slide sound is playing
    ln::Vec3 camTargetStartPos{}, camTargetStartIventPos{};
    ln::Vec3 MySpriteOriginalScale{1, 1, 1};

    // ---- references (scene data unless found at start) ----
    ln::Ref<ln::GameObject> dashPos, FiPos, ragdoll1, ragdollTotal, Transformer, ninjaroot, dm, camTarget;
    ln::Ref<MainEventsLog> MainEventsLog_script;
    ln::Ref<ln::GameObject> NinjaPlatformRootTemplate, NinjaVisualRoot, MySpriteOBJ;
    ln::Ref<ln::ParticleSystem> JumpParticles_floor, JumpParticles_wall, JumpParticles_doublejump, Particles_DeathBoom;
    ln::Ref<EffectController> effectController;
    ln::Ref<ln::AudioSource> AudioSource_Jump, AudioSource_Fi, AudioSource_Dash, AudioSource_Wall;
    ln::Ref<ln::ParticleSystem> CheckParticle;
    ln::Ref<ln::AudioSource> checkAudio;
    ln::Ref<ln::GameObject> checkParticleInstance;
    ln::Ref<ln::Toggle> btnCheckDie;
    ln::Ref<ln::Joystick> joystick;
    // Found at start.
    ln::Ref<ln::Animator> AnimatorController, NinjaAnimatorController;
    ln::Ref<ln::GameObject> trainLine;
    ln::Ref<ln::ParticleSystem> skillKillAllVfx;
    ln::Ref<FiTieuPool> fiPool;
    ln::Ref<SkillFiTieuPool> skillFiPool;
    ln::Ref<CameraFollowTarget> cameraScript;
    ln::Ref<XacChetChay> caiXac;

    // ---- lifecycle ----
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const ln::Collision2D& collision) override;
    void OnCollisionStay2D(const ln::Collision2D& collision) override;
    void OnCollisionExit2D(const ln::Collision2D& collision) override;
    void OnTriggerEnter2D(ln::Collider2D& other) override;
    void OnTriggerExit2D(ln::Collider2D& other) override;

    // ---- input ----
    void Button_Left_press();
    void Button_Left_release();
    void Button_Right_press();
    void Button_Right_release();
    void Button_Jump_press();
    void Button_Jump_release();
    void StopMoving();
    void ActiveJoystick(bool isActive);
    void FootStep();
    void CritEnemy();

    // ---- actions and skills ----
    void Button_Dash_press();
    void Button_Fi_press();
    void Button_Trans_press();
    void Button_Skill_Shield_Press();
    void Button_Skill_KillAll_press();
    void PlayerUseSkillKillAll();
    void Button_Check_press();
    void Button_Check_release();
    void bienhinhxuoi();
    void bienhinhnguoc();
    void AnBV();
    void ResetAnBV();
    void EnterCheckPoint(ln::Vec3 p);
    void EnterCheckPointCash(ln::Vec3 p);
    void ToggleChangeValue(bool value);

    // ---- hazards, death and rebirth ----
    void NinjaBiDinhDoc();
    void NinjaBiMuoiDot();
    void NinjaBiChay();
    void NinjaBiTrapDam();
    void NinjaBiXien();
    void NinjaBiSetGiat();
    void NinjaBiBan();
    void NinjaDiesKillZone();
    void NinjaDies();
    void Exp();
    void iDie(const std::string& d);
    void LogDeathEvent(const std::string& d);
    void BackToCP();
    void iReborn();
    void getct();
    void iHetMang();

    // ---- level operations ----
    void AnTien(ln::Vec3 p);
    void AnTienTo(ln::Vec3 p);
    void AnMau(ln::Vec3 p);
    void AnDM(ln::Vec3 p);
    void AnScroll(ln::Vec3 p);
    void TrapHold(float holdTime);
    ln::Routine GotoGate();
    void CongFinish(ln::GameObject* target);
    void CongBai1(ln::GameObject* target);
    void CongPortal(ln::GameObject* target);
    void NinjaKilledEnemy(ln::Vec3 p);
    void NinjaKilledEnemyNoRw(ln::Vec3 p);
    ln::Routine PlayIntro();

private:
    // Movement helpers.
    void ReadJoystick();
    void PhysicsMove(float dt);
    void PhysicsAnimate();
    void Face(bool right);
    void AttachTo(ln::GameObject* o);
    void Unparent();
    bool IsCeiling(ln::Vec2 n) const;
    bool IsGround(ln::Vec2 n) const;

    // Action helpers.
    void DashStep(float dt);
    void CheckingTick(float dt);
    ln::Routine DashRoutine();
    ln::Routine FiRoutine();
    ln::Routine FiCoolDownRoutine();
    ln::Routine SkillHeroLeoFi();
    ln::Routine SkillHeroAlenaFi();
    ln::Routine SkillHeroMiahFi();
    ln::Routine SkillHeroCory();
    ln::Routine TrapHoldRoutine(float holdTime);
    void Gate(ln::GameObject* target, bool keepRunning, int kind);

    // Contact and death helpers.
    static bool InList(const std::vector<ln::Ref<ln::GameObject>>& list, const ln::GameObject* o);
    static bool RemoveOne(std::vector<ln::Ref<ln::GameObject>>& list, const ln::GameObject* o);
    void FixContactLate(const ln::Collision2D& collision);
    void HitBy(const char* cause);
    ln::Vec2 Velocity() const;
    void SetVelocity(ln::Vec2 v);
    void AddForce(ln::Vec2 f);
    void LockRotation();
    void SetAnimBool(ln::NameId parameter, bool value);
    void SetAnimTrigger(ln::NameId parameter);
    void SetSkinRendererVisible(bool visible);
    void LaunchSkillShuriken(ln::Vec3 position, std::optional<float> rotation);
    void LoadDisguiseSprite();

    ln::Ref<ln::Rigidbody2D> body_;
    ln::Ref<NinjaPlatformRoot> platformRoot_;
    // Reused by the dash step every tick.
    std::vector<ln::Collider2D*> dashOverlaps_;
    std::vector<ln::Ref<ln::GameObject>> dashTargets_;
    // The trigger zones overlapping any of the ninja's colliders (his body and his pickup sensor
    // both report to him), with how many of his colliders each overlaps: a zone counts as entered
    // once, when the first of them meets it.
    struct ZoneInside {
        ln::Ref<ln::Collider2D> zone;
        int count = 0;
    };
    std::vector<ZoneInside> zonesInside_;
    bool EnterZone(ln::Collider2D& zone);
};

}  // namespace game
