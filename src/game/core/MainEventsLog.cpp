// The level run: start-up, the HUD counters, the fade-in and the hand-over of control, pause,
// settings and music, and the ways of leaving the level.
#include "game/core/MainEventsLog.h"

#include <cctype>

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "game/bosses/BossStageIntro.h"
#include "game/core/AnimatorParams.h"
#include "game/core/CameraFollowTarget.h"
#include "game/core/GlobalVariable.h"
#include "game/core/TweenChangeValue.h"
#include "game/effects/HUDText.h"
#include "game/player/NinjaMovementScript.h"
#include "game/services/AdCreator.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {

// Tells a level closed by a scene load from one closed because the application quits: the engine
// announces a scene swap to its systems before it tears the old scene down; on quit it does not.
class LevelUnloadWatch final : public ln::EngineSystem {
public:
    void SceneUnloading(ln::Scene&) override { unloading = true; }
    void SceneLoaded(ln::Scene&) override { unloading = false; }
    bool unloading = false;
};

void Show(ln::GameObject* panel, bool on) {
    if (panel) panel->SetActive(on);
}

void ShowImage(ln::Image* image, bool on) {
    if (image) image->gameObject().SetActive(on);
}

// The count-up on a number text, added the first time it is needed.
TweenChangeValue* Counter(ln::Text* text) {
    if (!text) return nullptr;
    if (auto* c = text->GetComponent<TweenChangeValue>()) return c;
    return text->gameObject().AddComponent<TweenChangeValue>();
}

// Creates an int key with its default (and flushes) when it is missing; returns its value.
int IntCreatedWith(const char* key, int value) {
    if (!ln::Prefs::HasKey(key)) {
        ln::Prefs::SetInt(key, value);
        ln::Prefs::Save();
    }
    return ln::Prefs::GetInt(key);
}

}  // namespace

// ---- lifecycle ----

void MainEventsLog::Awake() {
    // Every level places the same frame; a level that does not wire the ninja has it found by
    // its tag.
    if (!NinjaMovScript)
        if (ln::GameObject* player = ln::GameObject::FindWithTag("Player")) NinjaMovScript = player->GetComponent<NinjaMovementScript>();
    GetInfoUpgrage();
}

void MainEventsLog::Start() {
    ln::Engine::Get().System<LevelUnloadWatch>();
    // Leaving the game (focus lost, sent to the background) opens the pause panel.
    pauseListener_ = ln::Application::AddPauseListener([this](bool pause) {
        if (pause && CanPauseNow()) Pause();
    });

    // 1. Skills and gauges start idle.
    shieldGauge.running = false;
    canUseSkillCheckPoint = false;
    killAllGauge.running = false;
    pausing = false;
    dashGauge.running = fiGauge.running = transGauge.running = trans2Gauge.running = false;

    // 2. The random voice picks and the cue throttles start now.
    const int voices = static_cast<int>(cueClips.AudioClip_CheckpointVoice.size());
    const int shouts = static_cast<int>(cueClips.AudioClip_Jump.size());
    cueThrottles.rand1 = ln::Random::Range(0, voices);
    cueThrottles.rand2 = ln::Random::Range(0, voices);
    cueThrottles.ra1 = ln::Random::Range(0, shouts);
    cueThrottles.ra2 = ln::Random::Range(0, shouts);
    cueThrottles.timeToTalk = cueThrottles.timeToEnemyXien = cueThrottles.timeToEnemyChem = ln::Time::time();

    // 3. The fade object's state machine.
    if (BlackScene) blackSceneAnimator_ = BlackScene->GetComponent<ln::Animator>();

    // 4. The level's best scroll count.
    run.scrollKey = currentLevel + "Scroll";
    run.oldScroll = IntCreatedWith(run.scrollKey.c_str(), 0);
    run.newScroll = 0;

    // 5. The wallet and the death count.
    run.coin = IntCreatedWith("Coin", 0);
    run.dM = IntCreatedWith("DM", 0);
    run.chet = IntCreatedWith("Chet", 0);

    // 6. The counters show the wallet at once.
    if (TweenChangeValue* c = Counter(CoinText.get())) c->SetValue(run.coin);
    if (TweenChangeValue* c = Counter(DMText.get())) c->SetValue(run.dM);

    // 7. Scrolls and lives.
    if (ScrollText) ScrollText->text = "x 0";
    SetLifeTxt();

    // 8. Every pop-up panel starts hidden.
    Show(PauseCanvas.get(), false);
    Show(SettingCanvas.get(), false);
    Show(NoMoneyCanvas.get(), false);
    Show(NoVideosCanvas.get(), false);
    Show(HoiSinhCanvas.get(), false);
    Show(GameOverCamvas.get(), false);
    Show(FinishCavas.get(), false);
    ShowImage(trans2Gauge.image.get(), false);

    // 9. The master volume, and the slider showing it.
    if (!ln::Prefs::HasKey("AudioValue")) {
        ln::Prefs::SetFloat("AudioValue", 1.0f);
        ln::Prefs::Save();
    }
    ln::AudioListener::SetVolume(ln::Prefs::GetFloat("AudioValue"));
    if (AudioSlider) AudioSlider->SetValue(ln::AudioListener::volume());

    // 10. The themes take turns from one level run to the next (a stored value out of 0..3
    // counts as 0).
    int theme = ln::Prefs::GetInt("Theme");
    if (theme >= 4 || theme < 0) theme = 0;
    if (ln::AudioSource* music = cueSources.AudioSource_themeMusic.get()) {
        if (theme < static_cast<int>(cueClips.themeMusicClip.size())) music->clip = cueClips.themeMusicClip[theme];
        if (music->isActiveAndEnabled()) music->Play();
    }
    ln::Prefs::SetInt("Theme", theme + 1 >= 4 ? 0 : theme + 1);

    // 11. Music on or off as the player left it.
    if (IntCreatedWith("MusicOn", 1) == 1) {
        musicOn = true;
        if (MusicText) MusicText->text = "On";
        if (ln::AudioSource* music = cueSources.AudioSource_themeMusic.get())
            if (music->isActiveAndEnabled() && !music->isPlaying()) music->Play();
    } else {
        musicOn = false;
        if (MusicText) MusicText->text = "Off";
        if (ln::AudioSource* music = cueSources.AudioSource_themeMusic.get()) music->Stop();
    }

    // 12. The diamond gates of the paid skills.
    CanUseCheckPoint();
    CanUseKillAll();
    CanUseShield();

    // 13. The checkpoint charge bar is hidden until the skill is held.
    ShowImage(fiGSlideBorder.get(), false);
    ShowImage(fiGSlide1.get(), false);
    ShowImage(fiGSlide2.get(), false);

    // 14. (The engine keeps sprites and clips for the whole run: there is nothing to release.)

    // 15. The level has started.
    LogLevelEvent("level_started_");
}

void MainEventsLog::Update() {
    // The keyboard's and gamepad's pause works as the HUD's pause button (only while the player
    // has the controls) and as the panels' resume.
    if (ln::Input::GetActionDown(ln::InputAction::Pause)) {
        if ((PauseCanvas && PauseCanvas->activeSelf()) || (SettingCanvas && SettingCanvas->activeSelf())) Resume();
        else if (CanPauseNow()) Pause();
    }
    UpdateGauges();
}

void MainEventsLog::OnDestroy() {
    if (pauseListener_ != 0) ln::Application::RemovePauseListener(pauseListener_);
    // The application quitting while the level is open (not a scene swap).
    auto* watch = ln::Engine::Get().FindSystem<LevelUnloadWatch>();
    if (quitReported_ || !watch || watch->unloading) return;
    quitReported_ = true;
    LogLevelEvent("PlayerQuit_");
    ln::Log::Line(": " + currentLevel);
}

bool MainEventsLog::CanPauseNow() const {
    // Only while the player has the controls, and not over the diamond-video offer: that one
    // stands the game itself, and resuming from the pause panel would run it again behind it.
    if (!PlayCanvas || !PlayCanvas->activeInHierarchy()) return false;
    return !(SkillWatchAdsPopup && SkillWatchAdsPopup->activeSelf());
}

// ---- start-up and control ----

void MainEventsLog::GetControl() { Show(PlayCanvas.get(), true); }

void MainEventsLog::RemoveControl() { Show(PlayCanvas.get(), false); }

void MainEventsLog::disableMove() {
    if (NinjaMovementScript* ninja = NinjaMovScript.get()) {
        ninja->Btn_Left_bool = false;
        ninja->Btn_Right_bool = false;
    }
}

void MainEventsLog::FadeIn() {
    RemoveControl();
    Show(BlackScene.get(), true);
    if (cameraScript) cameraScript->FollowSpeed -= 2.0f;
    if (!blackSceneAnimator_ && BlackScene) blackSceneAnimator_ = BlackScene->GetComponent<ln::Animator>();
    if (ln::Animator* a = blackSceneAnimator_.get()) a->SetTrigger(anim::FadeIn);
}

void MainEventsLog::FadeInDone() {
    Show(BlackScene.get(), false);
    disableMove();
    if (currentLevel == "BossFly") StartRoutine(IntroBossFly());
    else if (currentLevel == "BossWolf") StartRoutine(IntroBossWolf());
    else GetControl();
    if (cameraScript) cameraScript->FollowSpeed += 2.0f;
    // The start point is the first checkpoint.
    if (NinjaMovementScript* ninja = NinjaMovScript.get()) ninja->ActiveCheckpoint = ninja->transform().position();
}

void MainEventsLog::FadeInDonelv1(int i) {
    if (i == 0) {
        if (cameraScript) cameraScript->FollowSpeed += 2.0f;
        return;
    }
    Show(BlackScene.get(), false);
    disableMove();
    GetControl();
    if (NinjaMovementScript* ninja = NinjaMovScript.get()) ninja->ActiveCheckpoint = ninja->transform().position();
}

// The boss stages' openings are the bosses' own (game/bosses/BossStageIntro).
ln::Routine MainEventsLog::IntroBossFly() { return BossStageIntro::Fly(*this); }

ln::Routine MainEventsLog::IntroBossWolf() { return BossStageIntro::Wolf(*this); }

ln::Ref<ln::GameObject> MainEventsLog::NinjaObject() const {
    NinjaMovementScript* ninja = NinjaMovScript.get();
    return ninja ? &ninja->gameObject() : nullptr;
}

void MainEventsLog::SetNinjaObject(ln::Ref<ln::GameObject> ninja) {
    ln::GameObject* go = ninja.get();
    NinjaMovScript = go ? go->GetComponent<NinjaMovementScript>() : nullptr;
}

void MainEventsLog::ShowRewardedVideo(int kind) {
    if (AdCreator* ads = AdCreator::Instance()) ads->ShowFullAD(kind);
}

bool MainEventsLog::IsTutorial() const { return currentLevel == "Truc1" || currentLevel == "Truc2"; }

std::pair<std::string, int> MainEventsLog::SplitStringAndNumber(const std::string& input) {
    // The name is the text before the first run of digits; the number is that run.
    std::size_t i = 0;
    while (i < input.size() && !std::isdigit(static_cast<unsigned char>(input[i]))) ++i;
    std::string name = input.substr(0, i);
    std::size_t j = i;
    while (j < input.size() && std::isdigit(static_cast<unsigned char>(input[j]))) ++j;
    int number = 0;
    for (std::size_t k = i; k < j; ++k) {
        // Level numbers are small; a run too long for an int stops growing rather than overflowing.
        if (number > 100000000) break;
        number = number * 10 + (input[k] - '0');
    }
    ln::Log::Line("SplitStringAndNumber: " + input + " -> " + name + ", " + std::to_string(number));
    return {name, number};
}

int MainEventsLog::GetLife() {
    // Created without a flush.
    if (!ln::Prefs::HasKey("Life")) ln::Prefs::SetInt("Life", 3);
    return ln::Prefs::GetInt("Life");
}

int MainEventsLog::GetTimeDashCoolDown() {
    // Created without a flush.
    if (!ln::Prefs::HasKey("TimeDashCoolDown")) ln::Prefs::SetInt("TimeDashCoolDown", 16);
    return ln::Prefs::GetInt("TimeDashCoolDown");
}

// ---- HUD counters ----

void MainEventsLog::AnTien(int t, ln::Transform* p) {
    const int amount = t == 0 ? ln::Random::Range(GlobalVariable::MinAmoutGoldDropSmallBag, GlobalVariable::MaxAmoutGoldDropSmallBag)
                              : ln::Random::Range(GlobalVariable::MinAmoutGoldDropBigBag, GlobalVariable::MaxAmoutGoldDropBigBag);
    run.coin += amount;
    if (TweenChangeValue* c = Counter(CoinText.get())) c->TweenValueChange(run.coin);
    if (HUDText* out = HUDOut.get(); out && p) out->ShowCoinHudOut(amount, p->position());
}

void MainEventsLog::AnDM(ln::Transform* p) {
    const int amount = ln::Random::Range(GlobalVariable::MinAmoutDiamondDrop, GlobalVariable::MaxAmoutDiamondDrop);
    run.dM += amount;
    if (TweenChangeValue* c = Counter(DMText.get())) c->TweenValueChange(run.dM);
    if (HUDText* out = HUDOut.get(); out && p) out->ShowDMHudOut(amount, p->position());
    RefreshGates();
}

void MainEventsLog::AnScroll() {
    run.newScroll += 1;
    if (ln::Text* t = ScrollText.get()) {
        t->text = "x " + std::to_string(run.newScroll);
        ScaleUpDownText(t);
    }
}

void MainEventsLog::AnMau() {
    run.Life += 1;
    SetLifeTxt();
}

void MainEventsLog::SetLifeTxt() {
    ln::Text* text = Life_bar.get();
    if (!text) return;
    text->text = "x" + std::to_string(run.Life);
    ln::Transform& t = text->transform();
    ln::Tweens::Kill(&t);
    ln::Tweens::Scale(t, 1.6f, 0.2f).OnComplete([&t] { ln::Tweens::Scale(t, 1.0f, 0.4f); });
    // The counter's frame shows how many lives are left.
    ln::Transform* parent = t.parent();
    ln::Image* frame = parent ? parent->GetComponent<ln::Image>() : nullptr;
    if (!frame) return;
    if (run.Life >= 3) frame->color = ConvertColor(43, 104, 45);
    else if (run.Life == 2) frame->color = ConvertColor(171, 116, 37);
    else frame->color = ConvertColor(194, 29, 13);
}

void MainEventsLog::ScaleUpDownText(ln::Text* txt) {
    if (!txt) return;
    ln::Transform& t = txt->transform();
    ln::Tweens::Kill(&t);
    ln::Tweens::Scale(t, 1.6f, 0.2f).OnComplete([&t] { ln::Tweens::Scale(t, 1.0f, 0.3f); });
}

ln::Color MainEventsLog::ConvertColor(int r, int g, int b) {
    // The divisor is 256, as the HUD's colours were picked with it.
    return {static_cast<float>(r) / 256.0f, static_cast<float>(g) / 256.0f, static_cast<float>(b) / 256.0f, 1.0f};
}

// ---- pause, settings and audio ----

void MainEventsLog::PlayClick() {
    if (ln::AudioSource* click = cueSources.AudioSource_Click.get(); click && click->isActiveAndEnabled()) click->Play();
}

void MainEventsLog::Pause() {
    PlayClick();
    ln::Time::SetTimeScale(0.0f);
    RemoveControl();
    Show(PauseCanvas.get(), true);
    Show(SettingCanvas.get(), false);
}

void MainEventsLog::Setting() {
    PlayClick();
    Show(SettingCanvas.get(), true);
    Show(PauseCanvas.get(), false);
}

void MainEventsLog::Resume() {
    ln::Time::SetTimeScale(1.0f);
    GetControl();
    PlayClick();
    Show(PauseCanvas.get(), false);
    Show(SettingCanvas.get(), false);
    if (ln::Slider* slider = AudioSlider.get()) {
        ln::Prefs::SetFloat("AudioValue", slider->value());
        ln::Prefs::Save();
    }
}

void MainEventsLog::AudioChange() {
    // The volume follows the slider at once; Resume stores it.
    if (ln::Slider* slider = AudioSlider.get()) ln::AudioListener::SetVolume(slider->value());
}

void MainEventsLog::MusicOnOff() {
    musicOn = !musicOn;
    ln::AudioSource* music = cueSources.AudioSource_themeMusic.get();
    if (musicOn) {
        if (MusicText) MusicText->text = "On";
        PlayClick();
        if (music && music->isActiveAndEnabled()) music->Play();
        ln::Prefs::SetInt("MusicOn", 1);
    } else {
        if (MusicText) MusicText->text = "Off";
        if (music) music->Stop();
        ln::Prefs::SetInt("MusicOn", 0);
    }
    ln::Prefs::Save();
}

// ---- leaving the level ----

void MainEventsLog::LeaveTo(const std::string& scene) {
    ln::Time::SetTimeScale(1.0f);
    PlayClick();
    Show(LoadingPanel.get(), true);
    // A way out to a scene this build does not have yet would leave the player on the loading
    // panel for good: OpenScene opens the fall-back level instead.
    OpenScene(scene);
}

void MainEventsLog::Restart() { LeaveTo(ln::SceneManager::GetActiveScene().name()); }

void MainEventsLog::RestartNoAd2() { Restart(); }

void MainEventsLog::BackToMain() { LeaveTo("Lobby"); }

void MainEventsLog::BackToMainNoAds() {
    ln::Log::Line("Life: " + std::to_string(run.Life));
    LeaveTo("Lobby");
}

void MainEventsLog::BackToMainNoAds2() { BackToMainNoAds(); }

// ---- shared helpers ----

std::string MainEventsLog::LogLevelEvent(const std::string& prefix) { return AnalyticsEvents::LogVersioned(prefix, currentLevel); }

}  // namespace game
