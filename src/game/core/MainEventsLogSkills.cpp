// Skill values from the upgrade levels, the six gauges of the skill buttons, the diamond gates and
// charge of the paid skills, the checkpoint charge bar, and the diamond-video pop-up.
#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalVariable.h"
#include "game/core/MainEventsLog.h"
#include "game/core/TweenChangeValue.h"
#include "game/effects/HUDText.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

namespace {

// Upgrade tables, by stored level 0..7.
constexpr std::array<int, 8> kCritByFiLevel{6, 9, 12, 16, 20, 25, 30, 35};
constexpr std::array<float, 8> kShieldSecondsByHPLevel{8, 8, 10, 10, 12, 12, 15, 15};
constexpr std::array<float, 8> kTransCoolDownByTransLevel{12, 11, 11, 10, 10, 9, 9, 7};
constexpr std::array<float, 8> kTransSecondsByTransLevel{4, 4, 5, 5, 6, 6, 7, 7};
// The dash tree takes a second off the dash cool-down per node and the health tree's odd nodes add
// a starting life, as their nodes say; both count from what the boosters left in
// "TimeDashCoolDown" (16 s, 11 s boosted) and "Life" (3, or 5 / 8 boosted).
constexpr std::array<float, 8> kDashCoolDownByDashLevel{16, 15, 14, 13, 12, 11, 10, 9};
constexpr std::array<int, 8> kLivesByHPLevel{3, 4, 4, 5, 5, 6, 6, 7};
constexpr float kShortestDashCoolDown = 1.0f;
constexpr int kMaxUpgradeLevel = 7;

// A stored level as a table index (a damaged value never reads outside the tables).
std::size_t LevelIndex(int level) {
    return static_cast<std::size_t>(level < 0 ? 0 : (level > kMaxUpgradeLevel ? kMaxUpgradeLevel : level));
}

void ShowImage(ln::Image* image, bool on) {
    if (image) image->gameObject().SetActive(on);
}

void Fill(ln::Image* image, float v) {
    if (image) image->fillAmount = v;
}

void Count(ln::Text* text, int target) {
    if (!text) return;
    auto* c = text->GetComponent<TweenChangeValue>();
    if (!c) c = text->gameObject().AddComponent<TweenChangeValue>();
    c->TweenValueChange(target);
}

}  // namespace

void MainEventsLog::GetInfoUpgrage() {
    if (!ln::Prefs::HasKey("DashLevel")) {
        for (const char* key : {"DashLevel", "FiLevel", "HPLevel", "TransLevel"}) ln::Prefs::SetInt(key, 0);
        ln::Prefs::Save();
    }
    const int dashLevel = ln::Prefs::GetInt("DashLevel");
    const int fiLevel = ln::Prefs::GetInt("FiLevel");
    const int hpLevel = ln::Prefs::GetInt("HPLevel");
    const int transLevel = ln::Prefs::GetInt("TransLevel");

    if (NinjaMovementScript* ninja = NinjaMovScript.get()) ninja->MaxSkillDash = dashLevel == kMaxUpgradeLevel;
    const float dashUpgrade = kDashCoolDownByDashLevel[0] - kDashCoolDownByDashLevel[LevelIndex(dashLevel)];
    dashCoolDown = std::max(kShortestDashCoolDown, static_cast<float>(GetTimeDashCoolDown()) - dashUpgrade);
    crit = kCritByFiLevel[LevelIndex(fiLevel)];
    run.Life = GetLife() + (kLivesByHPLevel[LevelIndex(hpLevel)] - kLivesByHPLevel[0]);
    timeBV = kShieldSecondsByHPLevel[LevelIndex(hpLevel)];
    transCoolDown = kTransCoolDownByTransLevel[LevelIndex(transLevel)];
    transTime = kTransSecondsByTransLevel[LevelIndex(transLevel)];

    if (lvBoss) run.Life = 3;
    if (IsTutorial()) run.Life = 10;
}

// ---- gauges ----

void MainEventsLog::DashCoolDownFill(float t) { dashGauge.Start(t, ln::Time::time()); }
void MainEventsLog::FiCoolDownFill(float t) { fiGauge.Start(t, ln::Time::time()); }
void MainEventsLog::TransCoolDownFill(float t) { transGauge.Start(t, ln::Time::time()); }
void MainEventsLog::Trans2CoolDownFill(float t) { trans2Gauge.Start(t, ln::Time::time()); }
void MainEventsLog::ShieldUsingFill(float t) { shieldGauge.Start(t, ln::Time::time()); }
void MainEventsLog::KillAllUsingFill(float t) { killAllGauge.Start(t, ln::Time::time()); }
void MainEventsLog::UpdateValue1(float v) { dashGauge.Fill(v); }
void MainEventsLog::UpdateValue2(float v) { fiGauge.Fill(v); }
void MainEventsLog::UpdateValue3(float v) { transGauge.Fill(v); }
void MainEventsLog::UpdateValue4(float v) { trans2Gauge.Fill(v); }
void MainEventsLog::UpdateValueSkillShield(float v) { shieldGauge.Fill(v); }
void MainEventsLog::UpdateValueSkillKillAll(float v) { killAllGauge.Fill(v); }

void MainEventsLog::UpdateGauges() {
    // 1. The checkpoint charge.
    if (fiGing) {
        FiGAdd += ln::Time::deltaTime();
        const float f = fiGTime > 0.0f ? FiGAdd / fiGTime : 1.0f;
        Fill(fiGSlide1.get(), f);
        Fill(fiGSlide2.get(), f);
    }
    // 2. The cool-downs, each on its own.
    const float now = ln::Time::time();
    if (dashGauge.running && !dashGauge.Step(now)) dashGauge.running = false;
    if (fiGauge.running && !fiGauge.Step(now)) fiGauge.running = false;
    if (transGauge.running && !transGauge.Step(now)) transGauge.running = false;
    // 3. While the disguise lasts, the shield and kill-all gauges stand (they are hidden with the
    // skill buttons).
    if (trans2Gauge.running) {
        if (trans2Gauge.Step(now)) return;
        trans2Gauge.running = false;
    }
    // 4. The shield's duration; when it ends the shield can be bought again.
    if (shieldGauge.running && !shieldGauge.Step(now)) {
        shieldGauge.running = false;
        CanUseShield();
    }
    // 5. The kill-all's duration.
    if (killAllGauge.running && !killAllGauge.Step(now)) {
        killAllGauge.running = false;
        CanUseKillAll();
    }
}

void MainEventsLog::BienHinh(bool xuoi) {
    if (PlaySkillsCanvas) PlaySkillsCanvas->SetActive(!xuoi);
    ShowImage(trans2Gauge.image.get(), xuoi);
}

// ---- diamond gates and charges ----

bool MainEventsLog::CanUseCheckPoint() {
    const bool ok = run.dM >= GlobalVariable::SkillCheckPointDiamond || IsTutorial();
    if (SkillCheckRequire) SkillCheckRequire->SetActive(!ok);
    canUseSkillCheckPoint = ok;
    return ok;
}

bool MainEventsLog::CanUseKillAll() {
    const bool ok = run.dM >= GlobalVariable::SkillKillAllDiamond || IsTutorial();
    if (SkillKillAllRequire) SkillKillAllRequire->SetActive(!ok);
    return ok;
}

bool MainEventsLog::CanUseShield() {
    const bool ok = run.dM >= GlobalVariable::SkillShieldDiamond || IsTutorial();
    if (SkillShieldRequire) SkillShieldRequire->SetActive(!ok);
    return ok;
}

void MainEventsLog::RefreshGates() {
    CanUseCheckPoint();
    if (!killAllGauge.running) CanUseKillAll();
    if (!shieldGauge.running) CanUseShield();
}

void MainEventsLog::TruPhi(int diamond) {
    if (!IsTutorial()) {
        // A price the wallet cannot pay is not taken (the skill is not withdrawn either).
        if (run.dM - diamond >= 0) run.dM -= diamond;
        Count(CoinText.get(), run.coin);
        Count(DMText.get(), run.dM);
        if (HUDText* out = HUDOut.get())
            if (NinjaMovementScript* ninja = NinjaMovScript.get()) out->ShowDMHudOut(-diamond, ninja->transform().position());
    }
    RefreshGates();
    // The wallet is stored at the next death, checkpoint return or finish.
}

// ---- the checkpoint charge bar ----

void MainEventsLog::FiGPress(float seconds) {
    if (!canUseSkillCheckPoint) return;
    ShowImage(fiGSlideBorder.get(), true);
    ShowImage(fiGSlide1.get(), true);
    ShowImage(fiGSlide2.get(), true);
    fiGTime = seconds;
    FiGAdd = 0.0f;
    fiGing = true;
}

void MainEventsLog::FiGRelease() {
    ShowImage(fiGSlideBorder.get(), false);
    ShowImage(fiGSlide1.get(), false);
    ShowImage(fiGSlide2.get(), false);
    FiGAdd = 0.0f;
    fiGing = false;
}

// ---- the diamond-video pop-up ----

void MainEventsLog::ShowWatchAdsPopup() {
    PlayClick();
    if (!SkillWatchAdsPopup) return;
    ln::Time::SetTimeScale(0.0f);
    SkillWatchAdsPopup->SetActive(true);
}

void MainEventsLog::HideWatchAdsPopup() {
    PlayClick();
    if (!SkillWatchAdsPopup) return;
    ln::Time::SetTimeScale(1.0f);
    SkillWatchAdsPopup->SetActive(false);
}

void MainEventsLog::ClickButtonWatchAdDiamondInSkill() {
    PlayClick();
    ShowRewardedVideo(2);
}

void MainEventsLog::XemXongVideoThemKimCuong() {
    run.dM += GlobalVariable::AmountDiamondWatchAds;
    Count(DMText.get(), run.dM);
    ln::Prefs::SetInt("DM", run.dM);
    ln::Prefs::Save();
    HideWatchAdsPopup();
    RefreshGates();
    const std::string name = LogLevelEvent("AdsDiamond_");
    ln::Log::Line(name);
}

}  // namespace game
