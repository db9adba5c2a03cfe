// The level-run controller: one per level scene, on the object tagged "MainEventLog".
//
// It reads the profile when the level starts, keeps the run's coins, diamonds, scrolls and lives
// and shows them on the HUD, opens and closes the in-level panels (pause, settings, revival, game
// over, finish, not enough money, no video), reloads the level or returns to the lobby, turns the
// upgrade levels into skill values and runs the skill gauges and the diamond price of the paid
// skills, and is the sound board every ninja, enemy, trap and boss calls for its cues.
//
// The class is split over a few files by concern:
//   MainEventsLog.cpp         start-up, HUD counters, fade-in, pause, settings, music, leaving
//   MainEventsLogFinish.cpp   finishing a level, saving the result, unlocking the next level
//   MainEventsLogDeath.cpp    deaths, revival and game over
//   MainEventsLogSkills.cpp   upgrade values, skill gauges, diamond gates, the video pop-up
//   MainEventsLogCues.cpp     voice and hit cues with their throttles
//   MainEventsLogType.cpp     the field and message table
//
// Its state is kept in small groups (RunCounters, Gauge six times, CueSources, CueClips,
// CueThrottles); the field table registers every member under the game's own name, so level
// data and the console read and write "coin", "isDashFill" or "AudioClip_Jump" as before.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/CueClips.h"
#include "game/core/CueSources.h"
#include "game/core/CueThrottles.h"
#include "game/core/Gauge.h"
#include "game/core/RunCounters.h"

namespace ln {
class Animator;
class AudioClip;
class AudioSource;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace ln

namespace game {

class CameraFollowTarget;
class HUDText;
class NinjaMovementScript;

class MainEventsLog : public ln::Behaviour {
    LN_TYPE(MainEventsLog, ln::Behaviour)

public:
    // ---- the level (scene data) ----
    std::string currentLevel;  // this level's name and key, e.g. "Truc3"; boss scenes "BossWolf", ...
    std::string nextLevel;     // the level key unlocked by finishing this one
    bool lvBoss = false;       // a boss stage: 3 lives, "NextLevel" never moves
    bool hoisinhchua = false;  // no revival offer: running out of lives goes straight to game over

    // ---- run state ----
    bool pausing = false;  // raised by guide panels and the pause animation
    RunCounters run;       // lives, wallet, scrolls, deaths
    bool dieing = false;
    bool xemadchua = false;
    int kieucong = 0;  // kind of finish gate passed: 0 finish, 1 alternative gate, 2 portal
    bool musicOn = false;

    // ---- values derived from the upgrade levels at start ----
    int crit = 0;
    float dashCoolDown = 0.0f;
    float timeBV = 0.0f;
    float transCoolDown = 0.0f;
    float transTime = 0.0f;
    bool canUseSkillCheckPoint = false;

    // ---- skill gauges ----
    Gauge dashGauge;     // DashCoolDown, isDashFill, timeDashFill, dtime, colD
    Gauge fiGauge;       // FiCoolDown, isFiFill, timeFiFill, ftime, colF
    Gauge transGauge;    // TransCoolDown, isTransFill, timeTransFill, ttime, colT
    Gauge trans2Gauge;   // Trans2CoolDown, isTrans2Fill, timeTrans2Fill, t2time, colT2
    Gauge shieldGauge;   // ShieldUsingTime, isUsingSkillShield, timeShieldFill, shieldTime, colShield
    Gauge killAllGauge;  // SkillKillAllUsingTime, isUsingSkillKillAll, timeKillAllFill, killAllTime, colKillAll
    // The checkpoint skill's charge bar.
    bool fiGing = false;
    float FiGAdd = 0.0f;
    float fiGTime = 0.0f;

    // ---- cues: their throttles and random picks, sources and clips ----
    CueThrottles cueThrottles;
    CueSources cueSources;
    CueClips cueClips;

    // ---- scene references ----
    // The ninja; a level that does not set it has it found by its tag "Player".
    ln::Ref<NinjaMovementScript> NinjaMovScript;
    ln::Ref<CameraFollowTarget> cameraScript;
    ln::Ref<HUDText> HUD, HUDOut, HUDCrit;
    ln::Ref<ln::GameObject> PlayCanvas, PlaySkillsCanvas, PauseCanvas, SettingCanvas, HoiSinhCanvas, NoMoneyCanvas,
        NoVideosCanvas, GameOverCamvas, FinishCavas, BlackScene, LoadingPanel;
    ln::Ref<ln::Text> CoinText, DMText, ScrollText, Life_bar, mangchet, MusicText;
    ln::Ref<ln::Slider> AudioSlider;
    ln::Ref<ln::Image> fiGSlideBorder, fiGSlide1, fiGSlide2;
    // Shown when a paid skill cannot be afforded; the diamond-video pop-up.
    ln::Ref<ln::GameObject> SkillCheckRequire, SkillShieldRequire, SkillKillAllRequire, SkillWatchAdsPopup;

    // ---- lifecycle ----
    void Awake() override;  // GetInfoUpgrage
    void Start() override;  // the start-up sequence
    void Update() override; // the pause key, the skill gauges
    void OnDestroy() override;

    // ---- start-up and control ----
    void GetInfoUpgrage();
    void GetControl();
    void RemoveControl();
    void disableMove();
    void FadeIn();
    void FadeInDone();
    void FadeInDonelv1(int i);
    bool IsTutorial() const;
    // "Rung12" -> ("Rung", 12): the text before the first run of digits, and that run as a number.
    static std::pair<std::string, int> SplitStringAndNumber(const std::string& input);
    int GetLife();
    int GetTimeDashCoolDown();

    // ---- HUD counters ----
    void AnTien(int t, ln::Transform* p);
    void AnDM(ln::Transform* p);
    void AnScroll();
    void AnMau();
    void SetLifeTxt();
    void ScaleUpDownText(ln::Text* txt);
    static ln::Color ConvertColor(int r, int g, int b);

    // ---- panel buttons ----
    void Pause();
    void Resume();
    void Setting();
    void AudioChange();
    void MusicOnOff();
    void Restart();
    void RestartNoAd2();
    void BackToMain();
    void BackToMainNoAds();
    void BackToMainNoAds2();

    // ---- level finish ----
    void Finish(int kind);
    void SaveResuil();
    void SetNextLevel();
    void FinishBusiness();
    void FinishBoard();
    void CompleteTutorialBoss();
    void NextLevel();

    // ---- death, revival, game over ----
    void PlayerDied(const std::string& cause);
    void HetMang();
    void ComeBackCP();
    void chuahoisinh();
    void hoisinhroi();
    void live3000();
    void liveVideo();
    void XemXongVideoHoiSinh();
    void hoisinh();
    void nothanks();
    void BackToRebornBoard();

    // ---- skill gauges and paid skills ----
    void DashCoolDownFill(float t);
    void FiCoolDownFill(float t);
    void TransCoolDownFill(float t);
    void Trans2CoolDownFill(float t);
    void ShieldUsingFill(float t);
    void KillAllUsingFill(float t);
    void UpdateValue1(float v);
    void UpdateValue2(float v);
    void UpdateValue3(float v);
    void UpdateValue4(float v);
    void UpdateValueSkillShield(float v);
    void UpdateValueSkillKillAll(float v);
    void BienHinh(bool xuoi);
    bool CanUseCheckPoint();
    bool CanUseShield();
    bool CanUseKillAll();
    void TruPhi(int diamond);
    void FiGPress(float seconds);
    void FiGRelease();
    void ShowWatchAdsPopup();
    void HideWatchAdsPopup();
    void ClickButtonWatchAdDiamondInSkill();
    void XemXongVideoThemKimCuong();

    // ---- cues ----
    void playerJump();
    void playerDashOk(int enemynumber);
    void playerDinhBayGau();
    void playerDinhBayLong();
    void EnemyXienKK();
    void EnemyXienKG();
    void EnemyChem();
    void EnemyChemK();
    void EnemyDeath();
    void EnemiesGoBack1();
    void Step();
    void SetGiat(ln::Vec3 p);
    void TingTing();
    void CritHUD(ln::Vec3 p);

    // ---- boss intros (routines, started by FadeInDone; what they do is in game/bosses/BossStageIntro) ----
    ln::Routine IntroBossFly();
    ln::Routine IntroBossWolf();

private:
    // Plays a uniformly random clip of a list on a source; returns the index (-1 for an empty list).
    int PlayRandom(ln::AudioSource* source, const std::vector<const ln::AudioClip*>& clips);
    void PlayClick();
    // The pause key and a lost focus pause the game only when the player could press pause.
    bool CanPauseNow() const;
    void LeaveTo(const std::string& scene);
    void UpdateGauges();
    // The gates as after a diamond change: the checkpoint always, the kill-all and the shield
    // unless they are running.
    void RefreshGates();
    // Logs an analytics event "<prefix><version digits>" with one parameter of the same name
    // whose value is the current level; returns the name.
    std::string LogLevelEvent(const std::string& prefix);
    // Asks the ad glue for a rewarded video with this reward kind (nothing without ads).
    void ShowRewardedVideo(int kind);
    // The ninja reference as scene data writes it: the ninja's object. (Registered through its
    // object, because the ninja's own table names this class: two tables naming each other's
    // types would each need the other built first.)
    ln::Ref<ln::GameObject> NinjaObject() const;
    void SetNinjaObject(ln::Ref<ln::GameObject> ninja);

    ln::Ref<ln::Animator> blackSceneAnimator_;
    bool quitReported_ = false;
    int pauseListener_ = 0;
};

}  // namespace game
