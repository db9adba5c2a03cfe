// The ninja's table: every field the level data and the console reach by name, every operation
// that HUD buttons, animation events, other behaviours and scheduled calls reach by name, and the
// two routines gates and boss intros start by name.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Toggle.h"
#include "game/core/CameraFollowTarget.h"
#include "game/core/MainEventsLog.h"
#include "game/effects/EffectController.h"
#include "game/player/NinjaMovementScript.h"
#include "game/weapons/FiTieuPool.h"
#include "game/weapons/SkillFiTieuPool.h"

namespace game {

// The quoted strings are what by-name callers and saved data match on, so a C++ member can be
// renamed freely while its string stays, but changing a string cuts off whatever still uses the
// old one. PlayerZoneMessage, for example, takes its message name from its own data, so a zone set
// to "CongFinish" depends on that exact spelling here. A new operation has to be added to this
// table before it can be sent by name; direct calls, such as PlayerDash calling FootStep, do not
// need it. GotoGate and PlayIntro are entered through Routine, the rest of the operations through
// Message.
LN_DEFINE_TYPE(NinjaMovementScript)

void NinjaMovementScript::Describe(ln::TypeBuilder<NinjaMovementScript>& t) {
    using N = NinjaMovementScript;
    // Tuning.
    t.Field("PlayerSpeed", &N::PlayerSpeed)
        .Field("PlayerSpeedtg", &N::PlayerSpeedtg)
        .Field("PlayerSpeedTrans", &N::PlayerSpeedTrans)
        .Field("maxVelocity", &N::maxVelocity)
        .Field("dashSpeed", &N::dashSpeed)
        .Field("JumpForce", &N::JumpForce)
        .Field("gravityScalef", &N::gravityScalef)
        .Field("forceUp", &N::forceUp)
        .Field("timeToMoveTarget", &N::timeToMoveTarget)
        .Field("dashLayer", &N::dashLayer)
        .Field("FiCoolDown", &N::FiCoolDown)
        .Field("FiGCoolDown", &N::FiGCoolDown)
        .Field("timeForChecking", &N::timeForChecking)
        .Field("DashCoolDown", &N::DashCoolDown)
        .Field("TransCoolDown", &N::TransCoolDown)
        .Field("timeBV", &N::timeBV)
        .Field("timeTrans", &N::timeTrans)
        .Field("MaxSkillDash", &N::MaxSkillDash)
        .Field("MaxSkillFi", &N::MaxSkillFi);
    // Movement state.
    t.Field("IsGrounded", &N::IsGrounded)
        .Field("WallTouch", &N::WallTouch)
        .Field("GroundedToObjectsList", &N::GroundedToObjectsList)
        .Field("WalledToObjectsList", &N::WalledToObjectsList)
        .Field("DoubleJump", &N::DoubleJump)
        .Field("DJ_available", &N::DJ_available)
        .Field("j2", &N::j2)
        .Field("JumpForceCount", &N::JumpForceCount)
        .Field("Btn_Jump_bool", &N::Btn_Jump_bool)
        .Field("JustPressedSpace", &N::JustPressedSpace)
        .Field("walljump_count", &N::walljump_count)
        .Field("NoNeedForSafeJump_bool", &N::NoNeedForSafeJump_bool)
        .Field("FixStateTimer", &N::FixStateTimer)
        .Field("OnCollisionStayCounter", &N::OnCollisionStayCounter)
        .Field("OnCollisionBugThreshold", &N::OnCollisionBugThreshold)
        .Field("Ground_X_MIN", &N::Ground_X_MIN)
        .Field("Ground_X_MAX", &N::Ground_X_MAX)
        .Field("Ground_Y_MIN", &N::Ground_Y_MIN)
        .Field("Ground_Y_MAX", &N::Ground_Y_MAX)
        .Field("PlayerLooksRight", &N::PlayerLooksRight)
        .Field("stoping", &N::stoping)
        .Field("Btn_Left_bool", &N::Btn_Left_bool)
        .Field("Btn_Right_bool", &N::Btn_Right_bool)
        .Field("isPressJoystick", &N::isPressJoystick)
        .Field("Freezz", &N::Freezz)
        .Field("Checking", &N::Checking)
        .Field("isDieing", &N::isDieing)
        .Field("dashing", &N::dashing)
        .Field("dashOk", &N::dashOk)
        .Field("timeToDash", &N::timeToDash)
        .Field("canFi", &N::canFi)
        .Field("canSkillFi", &N::canSkillFi)
        .Field("canAnBV", &N::canAnBV)
        .Field("BVed", &N::BVed)
        .Field("tgbv", &N::tgbv)
        .Field("isTransing", &N::isTransing)
        .Field("tgtrans", &N::tgtrans)
        .Field("timeToTrans", &N::timeToTrans)
        .Field("timeCheckingAdd", &N::timeCheckingAdd)
        .Field("isCheckDie", &N::isCheckDie)
        .Field("ActiveCheckpoint", &N::ActiveCheckpoint)
        .Field("dangphattiengtreo", &N::dangphattiengtreo)
        .Field("camTargetStartPos", &N::camTargetStartPos)
        .Field("camTargetStartIventPos", &N::camTargetStartIventPos)
        .Field("MySpriteOriginalScale", &N::MySpriteOriginalScale);
    // References.
    t.Field("dashPos", &N::dashPos)
        .Field("FiPos", &N::FiPos)
        .Field("ragdoll1", &N::ragdoll1)
        .Field("ragdollTotal", &N::ragdollTotal)
        .Field("Transformer", &N::Transformer)
        .Field("ninjaroot", &N::ninjaroot)
        .Field("dm", &N::dm)
        .Field("camTarget", &N::camTarget)
        .Field("MainEventsLog_script", &N::MainEventsLog_script)
        .Field("NinjaPlatformRootTemplate", &N::NinjaPlatformRootTemplate)
        .Field("NinjaVisualRoot", &N::NinjaVisualRoot)
        .Field("MySpriteOBJ", &N::MySpriteOBJ)
        .Field("JumpParticles_floor", &N::JumpParticles_floor)
        .Field("JumpParticles_wall", &N::JumpParticles_wall)
        .Field("JumpParticles_doublejump", &N::JumpParticles_doublejump)
        .Field("Particles_DeathBoom", &N::Particles_DeathBoom)
        .Field("effectController", &N::effectController)
        .Field("AudioSource_Jump", &N::AudioSource_Jump)
        .Field("AudioSource_Fi", &N::AudioSource_Fi)
        .Field("AudioSource_Dash", &N::AudioSource_Dash)
        .Field("AudioSource_Wall", &N::AudioSource_Wall)
        .Field("CheckParticle", &N::CheckParticle)
        .Field("checkAudio", &N::checkAudio)
        .Field("checkParticleInstance", &N::checkParticleInstance)
        .Field("btnCheckDie", &N::btnCheckDie)
        .Field("joystick", &N::joystick)
        .Field("AnimatorController", &N::AnimatorController)
        .Field("NinjaAnimatorController", &N::NinjaAnimatorController)
        .Field("trainLine", &N::trainLine)
        .Field("skillKillAllVfx", &N::skillKillAllVfx)
        .Field("fiPool", &N::fiPool)
        .Field("skillFiPool", &N::skillFiPool)
        .Field("cameraScript", &N::cameraScript);
    // caiXac is found at start on ragdollTotal and is not listed: the corpse's own table refers to
    // the ninja, and the two tables cannot be built from each other.
    // Input.
    t.Message("Button_Left_press", &N::Button_Left_press)
        .Message("Button_Left_release", &N::Button_Left_release)
        .Message("Button_Right_press", &N::Button_Right_press)
        .Message("Button_Right_release", &N::Button_Right_release)
        .Message("Button_Jump_press", &N::Button_Jump_press)
        .Message("Button_Jump_release", &N::Button_Jump_release)
        .Message("StopMoving", &N::StopMoving)
        .Message("ActiveJoystick", &N::ActiveJoystick)
        .Message("FootStep", &N::FootStep)
        .Message("CritEnemy", &N::CritEnemy);
    // Actions and skills.
    t.Message("Button_Dash_press", &N::Button_Dash_press)
        .Message("Button_Fi_press", &N::Button_Fi_press)
        .Message("Button_Trans_press", &N::Button_Trans_press)
        .Message("Button_Skill_Shield_Press", &N::Button_Skill_Shield_Press)
        .Message("Button_Skill_KillAll_press", &N::Button_Skill_KillAll_press)
        .Message("PlayerUseSkillKillAll", &N::PlayerUseSkillKillAll)
        .Message("Button_Check_press", &N::Button_Check_press)
        .Message("Button_Check_release", &N::Button_Check_release)
        .Message("bienhinhxuoi", &N::bienhinhxuoi)
        .Message("bienhinhnguoc", &N::bienhinhnguoc)
        .Message("AnBV", &N::AnBV)
        .Message("ResetAnBV", &N::ResetAnBV)
        .Message("EnterCheckPoint", &N::EnterCheckPoint)
        .Message("EnterCheckPointCash", &N::EnterCheckPointCash)
        .Message("ToggleChangeValue", &N::ToggleChangeValue);
    // Hazards, death and rebirth.
    t.Message("NinjaBiDinhDoc", &N::NinjaBiDinhDoc)
        .Message("NinjaBiMuoiDot", &N::NinjaBiMuoiDot)
        .Message("NinjaBiChay", &N::NinjaBiChay)
        .Message("NinjaBiTrapDam", &N::NinjaBiTrapDam)
        .Message("NinjaBiXien", &N::NinjaBiXien)
        .Message("NinjaBiSetGiat", &N::NinjaBiSetGiat)
        .Message("NinjaBiBan", &N::NinjaBiBan)
        .Message("NinjaDiesKillZone", &N::NinjaDiesKillZone)
        .Message("NinjaDies", &N::NinjaDies)
        .Message("Exp", &N::Exp)
        .Message("iDie", &N::iDie)
        .Message("BackToCP", &N::BackToCP)
        .Message("iReborn", &N::iReborn)
        .Message("getct", &N::getct)
        .Message("iHetMang", &N::iHetMang);
    // Level operations.
    t.Message("AnTien", &N::AnTien)
        .Message("AnTienTo", &N::AnTienTo)
        .Message("AnMau", &N::AnMau)
        .Message("AnDM", &N::AnDM)
        .Message("AnScroll", &N::AnScroll)
        .Message("TrapHold", &N::TrapHold)
        .Message("CongFinish", &N::CongFinish)
        .Message("CongBai1", &N::CongBai1)
        .Message("CongPortal", &N::CongPortal)
        .Message("NinjaKilledEnemy", &N::NinjaKilledEnemy)
        .Message("NinjaKilledEnemyNoRw", &N::NinjaKilledEnemyNoRw)
        .Routine("GotoGate", &N::GotoGate)
        .Routine("PlayIntro", &N::PlayIntro);
}

}  // namespace game
