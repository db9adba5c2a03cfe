// The ninja's hazards, death and rebirth, and the other operations the level calls on him:
// pickups, trap holds, gates, enemy kills and the boss-intro jump.
//
// Every death goes through iDie(cause): the corpse shows the cause at the death point, the body is
// parked high above the level, the level run counts the death, and the ninja comes back at his
// checkpoint 3 s later with a 5 s shield (or, with no lives left, the level run takes over).
#include <algorithm>
#include <charconv>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Message.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/services/Analytics.h"
#include "game/core/AnimatorParams.h"
#include "game/core/CameraFollowTarget.h"
#include "game/core/MainEventsLog.h"
#include "game/core/MessageNames.h"
#include "game/effects/EffectController.h"
#include "game/player/NinjaMovementScript.h"
#include "game/player/XacChetChay.h"

namespace game {

namespace {

const ln::MessageName kiHetMang{"iHetMang"};
const ln::MessageName kBackToCP{"BackToCP"};
const ln::MessageName kiReborn{"iReborn"};
const ln::MessageName kgetct{"getct"};

constexpr float kParkHeight = 70.0f;         // the body waits this far above the death point
constexpr float kShieldAfterDeath = 5.0f;    // seconds of shield after a death and a rebirth
constexpr float kBackToCheckpointDelay = 2.0f;
constexpr float kRebornDelay = 3.0f;
constexpr float kOutOfLivesDelay = 1.0f;
constexpr float kControlsBackDelay = 1.5f;   // after the rebirth
constexpr float kCameraTravelBoost = 3.0f;   // the camera follows faster while it travels back
constexpr float kBossWolfRebirthHeight = 1.5f;
constexpr float kBearTrapLongestHold = 3.0f; // longer holds are cages
constexpr int kLayerPlayer = 8;

// "(x.xx, y.yy, z.zz)": two decimals, a dot whatever the locale.
std::string PositionText(ln::Vec3 p) {
    auto f2 = [](float v) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
        return std::string(buf, r.ptr);
    };
    return "(" + f2(p.x) + ", " + f2(p.y) + ", " + f2(p.z) + ")";
}

}  // namespace

// ---- hits ----

void NinjaMovementScript::HitBy(const char* cause) {
    isDieing = true;
    iDie(cause);
}

void NinjaMovementScript::NinjaBiDinhDoc() {
    if (isDieing || BVed) return;
    HitBy("Doc");
}

void NinjaMovementScript::NinjaBiMuoiDot() {
    if (isDieing || BVed) return;
    HitBy("Doc");
}

void NinjaMovementScript::NinjaBiChay() {
    if (isDieing || BVed) return;
    HitBy("Chay");
}

void NinjaMovementScript::NinjaBiTrapDam() {
    if (isDieing || BVed) return;
    const ln::Vec3 p = transform().position();
    if (EffectController* fx = effectController.get()) fx->ToeMau({p.x, p.y});
    HitBy("Trap");
}

void NinjaMovementScript::NinjaBiXien() {
    if (isDieing || BVed || dashing) return;
    HitBy("Xien");
}

void NinjaMovementScript::NinjaBiSetGiat() {
    if (isDieing || BVed) return;
    HitBy("Giat");
}

void NinjaMovementScript::NinjaBiBan() {
    if (isDieing || BVed || dashing) return;
    HitBy("Ban");
}

// Falling out of the level and being crushed kill through the shield.
void NinjaMovementScript::NinjaDiesKillZone() {
    if (isDieing) return;
    HitBy("KillZone");
}

void NinjaMovementScript::NinjaDies() {
    if (isDieing) return;
    HitBy("");
}

void NinjaMovementScript::Exp() { NinjaBiChay(); }

// A zone already touching another of the ninja's colliders has been entered already.
bool NinjaMovementScript::EnterZone(ln::Collider2D& zone) {
    std::erase_if(zonesInside_, [](const ZoneInside& z) { return !z.zone; });
    for (ZoneInside& z : zonesInside_)
        if (z.zone == &zone) return ++z.count == 1;
    zonesInside_.push_back({ln::Ref<ln::Collider2D>(&zone), 1});
    return true;
}

void NinjaMovementScript::OnTriggerExit2D(ln::Collider2D& other) {
    for (auto it = zonesInside_.begin(); it != zonesInside_.end(); ++it)
        if (it->zone == &other) {
            if (--it->count <= 0) zonesInside_.erase(it);
            return;
        }
}

// Hazard zones the ninja recognises by their tags.
void NinjaMovementScript::OnTriggerEnter2D(ln::Collider2D& other) {
    if (!EnterZone(other)) return;
    ln::GameObject& zone = other.gameObject();
    if (zone.CompareTag("TrapDoc") || zone.CompareTag("Ong")) {
        NinjaBiDinhDoc();
    } else if (zone.CompareTag("TrapLua")) {
        NinjaBiChay();
    } else if (zone.CompareTag("Trap2")) {
        ln::Ref<ln::GameObject> zoneRef(&zone);
        NinjaBiTrapDam();
        if (ln::GameObject* z = zoneRef.get()) ln::SendMessage(z, msg::KilledPlayer, {}, ln::SendMessageOptions::DontRequireReceiver);
    } else if (zone.CompareTag("BossTrap")) {
        NinjaBiXien();
    } else if (zone.CompareTag("BossTrapSet")) {
        NinjaBiSetGiat();
    }
}

// ---- death ----

void NinjaMovementScript::iDie(const std::string& d) {
    // 1. The debug switch cancels every death.
    if (isCheckDie) {
        isDieing = false;
        return;
    }
    MainEventsLog* log = MainEventsLog_script.get();
    ln::Vec3 pos = transform().position();
    // 2. On the wolf's stage the ninja comes back where he fell, on the stage floor.
    if (log && log->currentLevel == "BossWolf") ActiveCheckpoint = {pos.x, kBossWolfRebirthHeight, pos.z};
    // 3.
    LogDeathEvent(d);
    // 4.
    isDieing = true;
    dashing = false;
    if (ln::GameObject* target = camTarget.get()) target->transform().SetLocalPosition({0, 0, 0});
    LockRotation();
    SetAnimBool(anim::Dashing, false);
    // 5. The corpse shows the cause where the ninja died.
    if (XacChetChay* corpse = caiXac.get()) {
        const ln::Vec2 p{pos.x, pos.y};
        if (d == "Doc") corpse->DocAction(p);
        else if (d == "Xien") corpse->XienAction(p);
        else if (d == "Ban") corpse->BanAction(p);
        else if (d == "Chay") corpse->ChayAction(p);
        else if (d == "Giat") corpse->GiatAction(p);
        else corpse->XienAction(p);
    }
    // 6. The body waits out of view, still (it floats while dying, see the physics tick).
    if (ln::GameObject* trail = trainLine.get()) trail->SetActive(false);
    transform().SetPosition({pos.x, pos.y + kParkHeight, pos.z});
    SetVelocity({0, 0});
    // 7.
    if (log) log->PlayerDied(d);
    if (EffectController* fx = effectController.get()) fx->PlayerDie();
    // 8.
    const float now = ln::Time::time();
    Checking = false;
    tgbv = now + kShieldAfterDeath;
    timeCheckingAdd = 0.0f;
    tgtrans = now;
    // 9.
    if (log) log->RemoveControl();
    Btn_Left_bool = false;
    Btn_Right_bool = false;
    // 10.
    if (log && log->run.Life <= 0) {
        Invoke(kiHetMang, kOutOfLivesDelay);
    } else {
        Invoke(kBackToCP, kBackToCheckpointDelay);
        Invoke(kiReborn, kRebornDelay);
    }
}

void NinjaMovementScript::LogDeathEvent(const std::string& d) {
    const MainEventsLog* log = MainEventsLog_script.get();
    const std::string level = log ? log->currentLevel : std::string();
    const std::string pos = PositionText(transform().position());
    ln::Log::Line("level : " + level + "  Pos: " + pos + "  Reason: " + d);
    ln::Analytics::LogEvent("Place_Player_Died", {{"Level", level},
                                                   {"Position", pos},
                                                   {"Reason", d},
                                                   {"Place_Player_Died_Summary", level + " -- " + pos + " -- " + d}});
    ln::Analytics::LogEvent("Kill_Count", "Kill_Count", d);
}

// 2 s after the death: the camera travels across to the checkpoint while the body is still high.
void NinjaMovementScript::BackToCP() {
    if (EffectController* fx = effectController.get()) fx->HoiSinh({ActiveCheckpoint.x, ActiveCheckpoint.y});
    if (CameraFollowTarget* cam = cameraScript.get()) cam->FollowSpeed += kCameraTravelBoost;
    const ln::Vec3 pos = transform().position();
    transform().SetPosition({ActiveCheckpoint.x, pos.y, ActiveCheckpoint.z});
}

void NinjaMovementScript::iReborn() {
    const float now = ln::Time::time();
    // 1. A shield for the first seconds back.
    if (EffectController* fx = effectController.get()) fx->BV(kShieldAfterDeath);
    tgbv = now + kShieldAfterDeath;
    // 2. Dash and disguise are ready at once; the disguise is off.
    timeToDash = now;
    timeToTrans = now;
    PlayerSpeed = PlayerSpeedtg;
    gameObject().SetLayer(kLayerPlayer);
    isTransing = false;
    if (ln::GameObject* disguise = Transformer.get()) disguise->SetActive(false);
    if (ln::GameObject* visual = ninjaroot.get()) visual->SetActive(true);
    // 3. The controls come back a moment later.
    isDieing = false;
    timeCheckingAdd = 0.0f;
    Invoke(kgetct, kControlsBackDelay);
    // 4.
    if (XacChetChay* corpse = caiXac.get()) corpse->HideNow();
    if (MainEventsLog* log = MainEventsLog_script.get()) log->ComeBackCP();
    // 5.
    transform().SetPosition(ActiveCheckpoint);
    if (CameraFollowTarget* cam = cameraScript.get()) cam->FollowSpeed -= kCameraTravelBoost;
    SetVelocity({0, 0});
    if (ln::GameObject* trail = trainLine.get()) trail->SetActive(true);
}

void NinjaMovementScript::getct() {
    if (MainEventsLog* log = MainEventsLog_script.get()) log->GetControl();
    Btn_Left_bool = false;
    Btn_Right_bool = false;
}

void NinjaMovementScript::iHetMang() {
    if (CameraFollowTarget* cam = cameraScript.get()) cam->FollowSpeed += kCameraTravelBoost;
    if (MainEventsLog* log = MainEventsLog_script.get()) log->HetMang();
}

// ---- pickups ----

void NinjaMovementScript::AnTien(ln::Vec3 p) {
    if (EffectController* fx = effectController.get()) fx->AnTien({p.x, p.y});
    if (MainEventsLog* log = MainEventsLog_script.get()) log->AnTien(0, &transform());
}

void NinjaMovementScript::AnTienTo(ln::Vec3 p) {
    if (EffectController* fx = effectController.get()) fx->AnTien({p.x, p.y});
    if (MainEventsLog* log = MainEventsLog_script.get()) log->AnTien(1, &transform());
}

void NinjaMovementScript::AnMau(ln::Vec3 /*p*/) {
    const ln::Vec3 pos = transform().position();
    if (EffectController* fx = effectController.get()) fx->AnMau({pos.x, pos.y});
    if (MainEventsLog* log = MainEventsLog_script.get()) log->AnMau();
}

void NinjaMovementScript::AnDM(ln::Vec3 /*p*/) {
    const ln::Vec3 pos = transform().position();
    if (EffectController* fx = effectController.get()) fx->AnDM({pos.x, pos.y});
    if (MainEventsLog* log = MainEventsLog_script.get()) log->AnDM(&transform());
}

void NinjaMovementScript::AnScroll(ln::Vec3 /*p*/) {
    const ln::Vec3 pos = transform().position();
    if (EffectController* fx = effectController.get()) fx->AnScroll({pos.x, pos.y});
    if (MainEventsLog* log = MainEventsLog_script.get()) log->AnScroll();
}

// ---- trap holds ----

void NinjaMovementScript::TrapHold(float holdTime) {
    Freezz = true;
    SetVelocity({0, 0});
    if (MainEventsLog* log = MainEventsLog_script.get()) {
        if (holdTime <= kBearTrapLongestHold) log->playerDinhBayGau();
        else log->playerDinhBayLong();
    }
    StartRoutine(TrapHoldRoutine(holdTime));
}

ln::Routine NinjaMovementScript::TrapHoldRoutine(float holdTime) {
    co_await ln::WaitForSeconds(holdTime);
    Freezz = false;
}

// ---- gates ----

// The ninja goes through a gate on his own: the controls go, the camera watches the gate.
void NinjaMovementScript::Gate(ln::GameObject* target, bool keepRunning, int kind) {
    MainEventsLog* log = MainEventsLog_script.get();
    if (log) log->RemoveControl();
    isPressJoystick = false;
    Btn_Left_bool = false;
    Btn_Right_bool = keepRunning;
    if (CameraFollowTarget* cam = cameraScript.get()) cam->FollowTargetOBJ = target;
    if (log) log->Finish(kind);
}

void NinjaMovementScript::CongFinish(ln::GameObject* target) { Gate(target, true, 0); }
void NinjaMovementScript::CongBai1(ln::GameObject* target) { Gate(target, true, 1); }
void NinjaMovementScript::CongPortal(ln::GameObject* target) { Gate(target, false, 2); }

ln::Routine NinjaMovementScript::GotoGate() {
    if (MainEventsLog* log = MainEventsLog_script.get()) log->RemoveControl();
    Btn_Left_bool = false;
    Btn_Right_bool = false;
    co_await ln::WaitForSeconds(0.5f);
    const ln::Vec3 pos = transform().position();
    if (EffectController* fx = effectController.get()) fx->HoiSinh({pos.x, pos.y});
    co_await ln::WaitForSeconds(1.0f);
    gameObject().SetActive(false);
}

// ---- enemy kills ----

// Any enemy death counts toward the running dash; the contact record starts afresh (the flags
// themselves change with the next contact change, a jump or the stuck-contact guard).
void NinjaMovementScript::NinjaKilledEnemy(ln::Vec3 /*p*/) {
    dashOk += 1;
    if (MainEventsLog* log = MainEventsLog_script.get()) log->EnemyDeath();
    GroundedToObjectsList.clear();
    WalledToObjectsList.clear();
}

void NinjaMovementScript::NinjaKilledEnemyNoRw(ln::Vec3 p) { NinjaKilledEnemy(p); }

// ---- boss intro ----

// The ninja hops back to the left without turning round.
ln::Routine NinjaMovementScript::PlayIntro() {
    ln::Log::Line("PlayIntro ninjja");
    Btn_Left_bool = false;
    Btn_Right_bool = false;
    co_await ln::WaitForSeconds(1.1f);
    PlayerLooksRight = false;
    Btn_Left_bool = true;
    Button_Jump_press();
    co_await ln::WaitForSeconds(0.8f);
    Btn_Left_bool = false;
    PlayerLooksRight = true;
}

}  // namespace game
