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
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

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
    int Life = 0;
    int coin = 0;
    int dM = 0;
    int oldScroll = 0;
    int newScroll = 0;
    std::string scrollKey;
    int chet = 0;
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

    // ---- skill gauges: flag, end time, period and last fraction of each ----
    bool isDashFill = false, isFiFill = false, isTransFill = false, isTrans2Fill = false;
    bool isUsingSkillShield = false, isUsingSkillKillAll = false;
    float timeDashFill = 0, timeFiFill = 0, timeTransFill = 0, timeTrans2Fill = 0, timeShieldFill = 0, timeKillAllFill = 0;
    float dtime = 0, ftime = 0, ttime = 0, t2time = 0, shieldTime = 0, killAllTime = 0;
    float colD = 0, colF = 0, colT = 0, colT2 = 0, colShield = 0, colKillAll = 0;
    // The checkpoint skill's charge bar.
    bool fiGing = false;
    float FiGAdd = 0.0f;
    float fiGTime = 0.0f;

    // ---- cue throttles and random picks ----
    float timeToTalk = 0.0f;        // no voice line before this time
    float timeToEnemyXien = 0.0f;   // no impale sound before this time
    float timeToEnemyChem = 0.0f;
    int ra1 = 0, ra2 = 0;           // the last two jump shouts played
    int ra = 0, ran = 0;            // last picks
    int rand1 = 0, rand2 = 0, rand = 0;  // checkpoint voice picks

    // ---- scene references ----
    // The ninja; a level that does not set it has it found by its tag "Player".
    ln::Ref<NinjaMovementScript> NinjaMovScript;
    ln::Ref<CameraFollowTarget> cameraScript;
    ln::Ref<HUDText> HUD, HUDOut, HUDCrit;
    ln::Ref<ln::GameObject> PlayCanvas, PlaySkillsCanvas, PauseCanvas, SettingCanvas, HoiSinhCanvas, NoMoneyCanvas,
        NoVideosCanvas, GameOverCamvas, FinishCavas, BlackScene, LoadingPanel;
    ln::Ref<ln::Text> CoinText, DMText, ScrollText, Life_bar, mangchet, MusicText;
    ln::Ref<ln::Slider> AudioSlider;
    // Gauge images of the skill buttons.
    ln::Ref<ln::Image> DashCoolDown, FiCoolDown, TransCoolDown, Trans2CoolDown, ShieldUsingTime, SkillKillAllUsingTime;
    ln::Ref<ln::Image> fiGSlideBorder, fiGSlide1, fiGSlide2;
    // Shown when a paid skill cannot be afforded; the diamond-video pop-up.
    ln::Ref<ln::GameObject> SkillCheckRequire, SkillShieldRequire, SkillKillAllRequire, SkillWatchAdsPopup;

    // Audio sources and the clip lists they pick from (a clip is chosen at random from a list).
    ln::Ref<ln::AudioSource> AudioSource_Jump_ManSound, AudioSource_DashOk, AudioSource_baygau2, AudioSource_EnemyXien,
        AudioSource_EnemyChem, AudioSource_EnemyDeath, AudioSource_FootStep, AudioSource_EnemiesGback,
        AudioSource_SetGiat, AudioSource_Ting, AudioSource_Checkpoint, AudioSource_Death, AudioSource_Event,
        AudioSource_Click, AudioSource_themeMusic;
    std::vector<const ln::AudioClip*> AudioClip_Jump, AudioClip_DashOk, AudioClip_DinhBayGau, AudioClip_DinhBayLong,
        AudioClip_EnemyXienkk, AudioClip_EnemyXienkg, AudioClip_EnemyChem, AudioClip_EnemyChemK, AudioClip_EnemyDeath,
        AudioClip_FootStep, AudioClip_EnemiesGback_clip, AudioClip_Set, AudioClip_Death, AudioClip_DeathDoc,
        AudioClip_DeathChay, AudioClip_DeathKillZone, AudioClip_CheckpointVoice, themeMusicClip;
    const ln::AudioClip* tingting = nullptr;
    const ln::AudioClip* AudioClip_3mang = nullptr;
    const ln::AudioClip* AudioClip_gameOver = nullptr;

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

    // ---- boss intros (routines, started by FadeInDone) ----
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
    // A gauge step: the fraction of its period still to run, drawn on its image; false (and the
    // image emptied) once it has run out.
    bool GaugeStep(ln::Image* image, float endTime, float period, float& col);
    // Logs an analytics event "<prefix><version digits>" with one parameter of the same name
    // whose value is the current level; returns the name.
    std::string LogLevelEvent(const std::string& prefix);
    // Turns the ninja as it turns itself (PlayerLooksRight, the sprite root's mirror).
    void FaceNinja(bool right);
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
