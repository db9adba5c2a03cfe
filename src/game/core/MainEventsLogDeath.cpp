// Deaths, revival and game over: the life counter, the death sound by cause, the bookkeeping
// saved at every death, the revival board with its coin and video revivals, and game over.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MainEventsLog.h"
#include "game/core/TweenChangeValue.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

namespace {

const ln::MessageName khoisinhroi{"hoisinhroi"};
const ln::MessageName kchuahoisinh{"chuahoisinh"};

constexpr int kRevivalCoins = 3000;     // price of a revival in coins
constexpr int kLivesAfterRevival = 2;
constexpr float kRevivalBoardDelay = 0.7f;  // seconds from running out of lives to the board
constexpr float kGameOverDelay = 1.0f;      // the same when no revival is offered
constexpr float kVoiceLock = 4.0f;          // seconds without another voice line after a checkpoint voice

void Stop(ln::AudioSource* s) {
    if (s) s->Stop();
}

void Show(ln::GameObject* panel, bool on) {
    if (panel) panel->SetActive(on);
}

void PlayClip(ln::AudioSource* s, const ln::AudioClip* clip) {
    if (!s || !clip || !s->isActiveAndEnabled()) return;
    s->clip = clip;
    s->Play();
}

}  // namespace

void MainEventsLog::PlayerDied(const std::string& cause) {
    // 1. One life less (never below 0; at 0 the counter is not redrawn again).
    run.Life -= 1;
    if (run.Life < 0) run.Life = 0;
    else SetLifeTxt();
    // 2.
    dieing = true;
    // 3. The ninja's voices stop.
    Stop(cueSources.AudioSource_DashOk.get());
    Stop(cueSources.AudioSource_Checkpoint.get());
    Stop(cueSources.AudioSource_Jump_ManSound.get());
    Stop(cueSources.AudioSource_baygau2.get());
    // 4. The death sound tells how he died.
    const std::vector<const ln::AudioClip*>& clips = cause == "KillZone" ? cueClips.AudioClip_DeathKillZone
                                                     : cause == "Doc"    ? cueClips.AudioClip_DeathDoc
                                                     : cause == "Chay"   ? cueClips.AudioClip_DeathChay
                                                                         : cueClips.AudioClip_Death;
    PlayRandom(cueSources.AudioSource_Death.get(), clips);
    // 5. What he collected so far stays in the wallet, finished or not.
    run.chet += 1;
    ln::Prefs::SetInt("Coin", run.coin);
    ln::Prefs::SetInt("DM", run.dM);
    ln::Prefs::SetInt("Chet", run.chet);
    ln::Prefs::Save();
    // 6. The cool-down and disguise gauges empty; shield and kill-all run on.
    dashGauge.running = fiGauge.running = transGauge.running = trans2Gauge.running = false;
    for (ln::Image* img : {dashGauge.image.get(), fiGauge.image.get(), transGauge.image.get(), trans2Gauge.image.get()})
        if (img) img->fillAmount = 0.0f;
    // 7.
    Show(PlaySkillsCanvas.get(), true);
    if (trans2Gauge.image) trans2Gauge.image->gameObject().SetActive(false);
    // 8. A charged checkpoint is dropped.
    FiGRelease();
    // 9.
    const std::string name = LogLevelEvent("PlayerDied_");
    ln::Log::Line(name + " " + currentLevel);
}

void MainEventsLog::ComeBackCP() {
    ln::Prefs::SetInt("Coin", run.coin);
    ln::Prefs::SetInt("DM", run.dM);
    ln::Prefs::Save();
    dieing = false;
    Stop(cueSources.AudioSource_Death.get());
    cueThrottles.rand = ln::Random::Range(0, static_cast<int>(cueClips.AudioClip_CheckpointVoice.size()));
    ln::Log::Line("AudioClip_CheckpointVoice: " + std::to_string(cueThrottles.rand));
    if (cueThrottles.rand < static_cast<int>(cueClips.AudioClip_CheckpointVoice.size())) PlayClip(cueSources.AudioSource_Checkpoint.get(), cueClips.AudioClip_CheckpointVoice[cueThrottles.rand]);
    cueThrottles.timeToTalk = ln::Time::time() + kVoiceLock;
}

void MainEventsLog::HetMang() {
    if (hoisinhchua) {
        Invoke(khoisinhroi, kGameOverDelay);
        PlayClip(cueSources.AudioSource_Event.get(), cueClips.AudioClip_gameOver);
    } else {
        Invoke(kchuahoisinh, kRevivalBoardDelay);
        PlayClip(cueSources.AudioSource_Event.get(), cueClips.AudioClip_3mang);
    }
    const std::string name = LogLevelEvent("GameOver_");
    ln::Log::Line(name + " " + currentLevel);
}

void MainEventsLog::chuahoisinh() {
    Show(GameOverCamvas.get(), false);
    Show(HoiSinhCanvas.get(), true);
    if (mangchet) mangchet->text = "You have died " + std::to_string(run.chet) + " times";
}

void MainEventsLog::hoisinhroi() {
    Show(GameOverCamvas.get(), true);
    Show(HoiSinhCanvas.get(), false);
}

void MainEventsLog::live3000() {
    PlayClick();
    if (run.coin >= kRevivalCoins) {
        run.coin -= kRevivalCoins;
        ln::Prefs::SetInt("Coin", run.coin);
        ln::Prefs::Save();
        if (CoinText)
            if (auto* c = CoinText->GetComponent<TweenChangeValue>()) c->SetValue(run.coin);
        hoisinh();
    } else {
        Show(NoMoneyCanvas.get(), true);
    }
}

void MainEventsLog::liveVideo() {
    PlayClick();
    ShowRewardedVideo(1);
    xemadchua = true;
}

void MainEventsLog::XemXongVideoHoiSinh() {
    hoisinh();
    const std::string name = LogLevelEvent("Ads_Revival_");
    ln::Log::Line(name);
}

void MainEventsLog::hoisinh() {
    Show(GameOverCamvas.get(), false);
    Show(HoiSinhCanvas.get(), false);
    run.Life = kLivesAfterRevival;
    SetLifeTxt();
    // The ninja returns to its checkpoint with a short shield; its rebirth calls ComeBackCP.
    if (NinjaMovementScript* ninja = NinjaMovScript.get()) ninja->iReborn();
}

void MainEventsLog::nothanks() {
    PlayClick();
    Show(GameOverCamvas.get(), true);
    Show(HoiSinhCanvas.get(), false);
}

void MainEventsLog::BackToRebornBoard() {
    PlayClick();
    Show(NoMoneyCanvas.get(), false);
    Show(NoVideosCanvas.get(), false);
}

}  // namespace game
