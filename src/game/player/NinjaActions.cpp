// The ninja's actions and skills: dash, throw, disguise, shield, kill-all, checkpoint skill and
// the debug switch. Gauges, prices and the advert offer are the level run's (MainEventsLog); the
// ninja decides when a skill runs and tells it.
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Message.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/AnimatorParams.h"
#include "game/core/CameraShake.h"
#include "game/core/GameEnums.h"
#include "game/core/GlobalVariable.h"
#include "game/core/MainEventsLog.h"
#include "game/core/MessageNames.h"
#include "game/effects/EffectController.h"
#include "game/player/NinjaMovementScript.h"
#include "game/weapons/FiTieuPool.h"
#include "game/weapons/SkillFiTieuPool.h"

namespace game {

namespace {

const ln::MessageName kResetAnBV{"ResetAnBV"};

constexpr float kDashTime = 0.4f;          // seconds a dash lasts
constexpr float kDashRayLength = 1.0f;     // an obstacle this close ahead stops the dash's travel
constexpr float kDashOverRadius = 1.1f;    // everything this close gets "DashOver" every tick
constexpr float kFingTime = 0.3f;          // the air-throw pose lasts this long
constexpr float kDisguiseWallKick = 1000.0f;
constexpr int kCheckpointPrice = GlobalVariable::SkillCheckPointDiamond;
constexpr int kShieldPrice = GlobalVariable::SkillShieldDiamond;
constexpr int kKillAllPrice = GlobalVariable::SkillKillAllDiamond;
constexpr int kLayerPlayer = 8;
constexpr int kLayerDisguised = 17;

// The pools hand out a shuriken's transform; the caller places and activates its object.
ln::GameObject* ObjectOf(ln::Transform* t) { return t ? &t->gameObject() : nullptr; }

void Shake(float duration, float magnitude, float delay) {
    if (CameraShake* shake = CameraShake::instance.get()) shake->ShakeCamera(duration, magnitude, delay);
}

}  // namespace

// ---- dash ----

void NinjaMovementScript::Button_Dash_press() {
    const float now = ln::Time::time();
    // The cool-down covers a running dash; freezing and dying do not stop the press.
    if (timeToDash > now || Checking) return;
    timeToDash = now + DashCoolDown;
    if (MainEventsLog* log = MainEventsLog_script.get()) log->DashCoolDownFill(DashCoolDown);
    StartRoutine(DashRoutine());
}

ln::Routine NinjaMovementScript::DashRoutine() {
    Btn_Jump_bool = false;
    SetAnimBool(anim::Dashing, true);
    SetAnimTrigger(anim::Dash);
    dashing = true;
    dashOk = 0;
    if (ln::AudioSource* a = AudioSource_Dash.get()) a->Play();
    LockRotation();
    SetVelocity({0, 0});
    if (ln::ParticleSystem* p = JumpParticles_floor.get()) p->Emit(20);
    co_await ln::WaitForSeconds(kDashTime);
    if (ln::Rigidbody2D* body = body_.get()) body->SetVelocityX(0.0f);
    // The dash ends at a standstill: a direction still held is a run that starts anew on the next
    // tick, at maxVelocity at once, rather than a crawl back up to speed on the running force.
    stoping = true;
    dashing = false;
    if (MainEventsLog* log = MainEventsLog_script.get()) log->playerDashOk(dashOk);
    SetAnimBool(anim::Dashing, false);
}

// One physics tick of a dash: travel toward the marker unless something on dashLayer is within
// reach ahead, and tell everything around that the dash passes through it.
void NinjaMovementScript::DashStep(float dt) {
    SetVelocity({0, 0});
    const ln::Vec3 pos = transform().position();
    if (ln::GameObject* marker = dashPos.get()) {
        const float d = marker->transform().position().x - pos.x;
        const ln::RaycastHit2D hit = ln::Physics2D::Raycast({pos.x, pos.y}, {d, 0.0f}, kDashRayLength, dashLayer);
        if (!hit) transform().SetPosition(ln::Vec3::MoveTowards(pos, {marker->transform().position().x, pos.y, pos.z}, dashSpeed * dt));
    }
    // The circle is around where this tick's travel took him.
    const ln::Vec3 now = transform().position();
    ln::Physics2D::OverlapCircleNonAlloc({now.x, now.y}, kDashOverRadius, dashOverlaps_, ln::LayerMask::kEverything);
    // A receiver may remove colliders: hold the objects by reference while sending.
    dashTargets_.clear();
    for (ln::Collider2D* c : dashOverlaps_) dashTargets_.emplace_back(&c->gameObject());
    for (const auto& target : dashTargets_)
        if (ln::GameObject* go = target.get()) ln::SendMessage(go, msg::DashOver, {}, ln::SendMessageOptions::DontRequireReceiver);
}

// ---- throw ----

void NinjaMovementScript::Button_Fi_press() {
    if (!canFi || dashing || Checking) return;
    if (MainEventsLog* log = MainEventsLog_script.get()) log->FiCoolDownFill(FiCoolDown);
    StartRoutine(FiRoutine());
    StartRoutine(FiCoolDownRoutine());
}

ln::Routine NinjaMovementScript::FiRoutine() {
    canFi = false;
    SetAnimBool(anim::Fing, !IsGrounded);
    SetAnimTrigger(anim::Fi);
    ln::GameObject* shuriken = nullptr;
    ln::Vec3 origin = FiPos ? FiPos->transform().position() : transform().position();
    if (FiTieuPool* pool = fiPool.get()) {
        if (PlayerLooksRight) {
            shuriken = ObjectOf(pool->GetFiR());
            origin = origin + ln::Vec3{1, 0, 0};
        } else {
            shuriken = ObjectOf(pool->GetFiL());
            origin = origin - ln::Vec3{1, 0, 0};
        }
    }
    if (shuriken) {
        shuriken->transform().SetPosition(origin);
        shuriken->SetActive(true);
    }
    if (ln::AudioSource* a = AudioSource_Fi.get()) a->Play();
    co_await ln::WaitForSeconds(kFingTime);
    SetAnimBool(anim::Fing, false);
}

ln::Routine NinjaMovementScript::FiCoolDownRoutine() {
    co_await ln::WaitForSeconds(FiCoolDown);
    canFi = true;
}

// ---- disguise ----

void NinjaMovementScript::Button_Trans_press() {
    if (isTransing) {
        bienhinhnguoc();
        return;
    }
    if (!Freezz && !Checking) {
        bienhinhxuoi();
        timeCheckingAdd = 0.0f;
    }
}

// The skin's renderer is the one on its state machine's object.
void NinjaMovementScript::SetSkinRendererVisible(bool visible) {
    if (ln::Animator* anim = AnimatorController.get())
        if (auto* renderer = anim->gameObject().GetComponent<ln::SpriteRenderer>()) renderer->SetEnabled(visible);
}

void NinjaMovementScript::bienhinhxuoi() {
    const float now = ln::Time::time();
    if (timeToTrans > now) return;
    const ln::Vec3 pos = transform().position();
    if (EffectController* fx = effectController.get()) fx->ToeTuyet({pos.x, pos.y});
    PlayerSpeed = PlayerSpeedTrans;
    if (ln::GameObject* disguise = Transformer.get()) disguise->SetActive(true);
    SetSkinRendererVisible(false);
    if (ln::GameObject* trail = trainLine.get()) trail->SetActive(false);
    if (IsGrounded) AddForce({0.0f, forceUp});
    if (WallTouch) AddForce({PlayerLooksRight ? kDisguiseWallKick : -kDisguiseWallKick, 0.0f});
    gameObject().SetLayer(kLayerDisguised);
    isTransing = true;
    tgtrans = now + timeTrans;
    if (MainEventsLog* log = MainEventsLog_script.get()) {
        log->BienHinh(true);
        log->Trans2CoolDownFill(timeTrans);
    }
}

void NinjaMovementScript::bienhinhnguoc() {
    timeToTrans = ln::Time::time() + TransCoolDown;
    const ln::Vec3 pos = transform().position();
    if (EffectController* fx = effectController.get()) fx->ToeTuyet({pos.x, pos.y});
    PlayerSpeed = PlayerSpeedtg;
    if (ln::GameObject* disguise = Transformer.get()) disguise->SetActive(false);
    SetSkinRendererVisible(true);
    if (ln::GameObject* trail = trainLine.get()) trail->SetActive(true);
    if (!Freezz && !Checking) AddForce({0.0f, forceUp});
    gameObject().SetLayer(kLayerPlayer);
    isTransing = false;
    if (MainEventsLog* log = MainEventsLog_script.get()) {
        log->BienHinh(false);
        log->TransCoolDownFill(TransCoolDown);
    }
}

// ---- shield ----

void NinjaMovementScript::Button_Skill_Shield_Press() {
    if (!canAnBV) return;
    MainEventsLog* log = MainEventsLog_script.get();
    if (!log) return;
    if (log->CanUseShield()) {
        canAnBV = false;
        if (EffectController* fx = effectController.get()) fx->BV(timeBV);
        tgbv = ln::Time::time() + timeBV;
        Invoke(kResetAnBV, timeBV);
        log->ShieldUsingFill(timeBV);
        log->TruPhi(kShieldPrice);
    }
    if (canAnBV && !log->CanUseShield()) log->ShowWatchAdsPopup();
}

void NinjaMovementScript::AnBV() {
    if (!canAnBV) return;
    canAnBV = false;
    if (EffectController* fx = effectController.get()) fx->BV(timeBV);
    tgbv = ln::Time::time() + timeBV;
    Invoke(kResetAnBV, timeBV);
}

void NinjaMovementScript::ResetAnBV() { canAnBV = true; }

// ---- kill-all ----

void NinjaMovementScript::Button_Skill_KillAll_press() {
    if (!canSkillFi) return;
    MainEventsLog* log = MainEventsLog_script.get();
    if (!log) return;
    if (log->CanUseKillAll()) {
        PlayerUseSkillKillAll();
        log->TruPhi(kKillAllPrice);
    }
    if (canSkillFi && !log->CanUseKillAll()) log->ShowWatchAdsPopup();
}

void NinjaMovementScript::PlayerUseSkillKillAll() {
    // A stored hero outside the four (a damaged or older profile) throws the first hero's storm, as
    // the skill pool hands out the first hero's stars for it: the diamonds are never charged for a
    // storm that does not come.
    int hero = ln::Prefs::GetInt(GlobalVariable::SkinHeroUsed);
    if (hero < static_cast<int>(SkinHero::LEO) || hero > static_cast<int>(SkinHero::MIAH)) {
        ln::Log::Warning("kill-all: no hero " + std::to_string(hero) + ", using the first");
        hero = static_cast<int>(SkinHero::LEO);
    }
    float gauge = 1.0f;
    switch (hero) {
        case static_cast<int>(SkinHero::LEO):
            StartRoutine(SkillHeroLeoFi());
            gauge = 5.5f;
            break;
        case static_cast<int>(SkinHero::ALENA):
            StartRoutine(SkillHeroAlenaFi());
            gauge = 5.2f;
            break;
        case static_cast<int>(SkinHero::CORY):
            StartRoutine(SkillHeroCory());
            gauge = 5.5f;
            break;
        case static_cast<int>(SkinHero::MIAH):
            StartRoutine(SkillHeroMiahFi());
            gauge = 5.9f;
            break;
        default: break;
    }
    if (MainEventsLog* log = MainEventsLog_script.get()) log->KillAllUsingFill(gauge);
}

// One skill shuriken: placed, turned, set flying, with the throw sound. An empty pool launches
// nothing.
void NinjaMovementScript::LaunchSkillShuriken(ln::Vec3 position, std::optional<float> rotation) {
    SkillFiTieuPool* pool = skillFiPool.get();
    ln::GameObject* shuriken = pool ? ObjectOf(pool->GetFiL()) : nullptr;
    if (shuriken) {
        shuriken->transform().SetPosition(position);
        if (rotation) shuriken->transform().SetRotation(*rotation);
        shuriken->SetActive(true);
    }
    if (ln::AudioSource* a = AudioSource_Fi.get()) a->Play();
}

namespace {

void SetEffectOn(ln::ParticleSystem* vfx, bool on) {
    if (!vfx) return;
    vfx->gameObject().SetActive(on);
    if (on) vfx->Play();
}

// The world point of the main camera's top-left corner: Leo's and Alena's storms come in from
// the left edge of the view.
ln::Vec3 CameraTopLeft() {
    if (ln::Camera* cam = ln::Camera::main()) return cam->ViewportToWorldPoint({0, 1, 0});
    return {0, 0, 0};
}

}  // namespace

ln::Routine NinjaMovementScript::SkillHeroLeoFi() {
    canSkillFi = false;
    SetEffectOn(skillKillAllVfx.get(), true);
    Shake(5.0f, 0.05f, 0.0f);
    co_await ln::WaitForSeconds(0.5f);
    for (int i = 0; i < 70; ++i) {
        const ln::Vec3 c = CameraTopLeft();
        LaunchSkillShuriken({c.x + ln::Random::Range(-3.0f, 0.0f), ln::Random::Range(-c.y, c.y), -3.0f}, std::nullopt);
        co_await ln::WaitForSeconds(0.065f);
    }
    SetEffectOn(skillKillAllVfx.get(), false);
    co_await ln::WaitForSeconds(0.3f);
    canSkillFi = true;
}

ln::Routine NinjaMovementScript::SkillHeroAlenaFi() {
    canSkillFi = false;
    SetEffectOn(skillKillAllVfx.get(), true);
    co_await ln::WaitForSeconds(0.2f);
    for (int i = 0; i < 70; ++i) {
        const ln::Vec3 c = CameraTopLeft();
        LaunchSkillShuriken({c.x + ln::Random::Range(-3.0f, 0.0f), ln::Random::Range(-c.y, c.y), -2.0f}, std::nullopt);
        co_await ln::WaitForSeconds(0.07f);
    }
    SetEffectOn(skillKillAllVfx.get(), false);
    co_await ln::WaitForSeconds(0.5f);
    canSkillFi = true;
}

ln::Routine NinjaMovementScript::SkillHeroMiahFi() {
    canSkillFi = false;
    SetEffectOn(skillKillAllVfx.get(), true);
    co_await ln::WaitForSeconds(0.2f);
    Shake(0.1f, 0.25f, 0.0f);
    for (int i = 0; i < 35; ++i) {
        const ln::Vec3 p = transform().position();
        // Integer draws exclude their upper end, so r never reaches 10 and the turn is always
        // a multiple of 5 degrees from -10 to 180.
        const int r = ln::Random::Range(1, 10);
        const float turn = r <= 9 ? static_cast<float>(ln::Random::Range(-2, 37) * 5) : static_cast<float>(ln::Random::Range(1, 35) * 9);
        LaunchSkillShuriken({p.x, p.y, -10.0f}, turn);
        co_await ln::WaitForSeconds(0.1f);
    }
    SetEffectOn(skillKillAllVfx.get(), false);
    co_await ln::WaitForSeconds(2.0f);
    canSkillFi = true;
}

ln::Routine NinjaMovementScript::SkillHeroCory() {
    canSkillFi = false;
    SetEffectOn(skillKillAllVfx.get(), true);
    co_await ln::WaitForSeconds(0.2f);
    Shake(0.5f, 0.25f, 0.0f);
    for (int i = 0; i < 50; ++i) {
        const ln::Vec3 p = transform().position();
        LaunchSkillShuriken({p.x, p.y, -10.0f}, static_cast<float>(ln::Random::Range(1, 35) * 10));
        // A jolt after the 1st, 6th, 11th ... 46th shuriken.
        if (i % 5 == 0) Shake(0.2f, 0.15f, 0.0f);
        co_await ln::WaitForSeconds(0.1f);
    }
    SetEffectOn(skillKillAllVfx.get(), false);
    canSkillFi = true;
}

// ---- checkpoint skill ----

void NinjaMovementScript::Button_Check_press() {
    MainEventsLog* log = MainEventsLog_script.get();
    if (!log) return;
    if (log->canUseSkillCheckPoint) {
        Checking = true;
        SetAnimBool(anim::Checking, true);
        log->FiGPress(timeForChecking);
    }
    // The advert offer comes only when the hold did not start and the skill cannot be bought.
    if (!Checking && !log->CanUseCheckPoint()) log->ShowWatchAdsPopup();
}

void NinjaMovementScript::Button_Check_release() {
    Checking = false;
    SetAnimBool(anim::Checking, false);
    timeCheckingAdd = 0.0f;
    if (MainEventsLog* log = MainEventsLog_script.get()) log->FiGRelease();
}

// Frame tick: the held checkpoint button sets the checkpoint once held for timeForChecking.
void NinjaMovementScript::CheckingTick(float dt) {
    if (!Checking) return;
    timeCheckingAdd += dt;
    if (timeCheckingAdd < timeForChecking) return;
    timeCheckingAdd = 0.0f;
    Checking = false;
    SetAnimBool(anim::Checking, false);
    EnterCheckPointCash(transform().position());
    if (MainEventsLog* log = MainEventsLog_script.get()) log->FiGRelease();
}

void NinjaMovementScript::EnterCheckPointCash(ln::Vec3 p) {
    if (ln::ParticleSystem* particle = CheckParticle.get()) {
        particle->transform().SetPosition(p);
        particle->Play();
    }
    if (ln::AudioSource* a = checkAudio.get()) a->Play();
    ActiveCheckpoint = p;
    const ln::Vec3 pos = transform().position();
    if (ln::GameObject* mark = checkParticleInstance.get()) {
        ln::GameObject* copy = ln::Instantiate(*mark, pos, 0.0f);
        copy->SetActive(true);
    }
    if (EffectController* fx = effectController.get()) {
        fx->EnterCP();
        fx->SumonBat({pos.x, pos.y});
    }
    if (MainEventsLog* log = MainEventsLog_script.get()) log->TruPhi(kCheckpointPrice);
}

void NinjaMovementScript::EnterCheckPoint(ln::Vec3 p) {
    if (ln::ParticleSystem* particle = CheckParticle.get()) {
        particle->transform().SetPosition(p);
        particle->Play();
    }
    if (ln::AudioSource* a = checkAudio.get()) a->Play();
    ActiveCheckpoint = p;
    if (EffectController* fx = effectController.get()) fx->EnterCP();
}

// ---- debug switch ----

void NinjaMovementScript::ToggleChangeValue(bool value) {
    isCheckDie = value;
    ln::Log::Line(std::string("ToggleChangeValue: ") + (value ? "True" : "False"));
}

}  // namespace game
