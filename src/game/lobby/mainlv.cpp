/*
 * Runs the lobby from stored preferences: enabling the object shows the equipped hero, and
 * starting it runs Init, which loads the wallet, binds the buttons, fills in missing settings and
 * applies the volume. A button press plays a click through LobbyAudio, then opens a panel, loads a
 * scene or asks for an ad. Prefs holds the lasting values, while coin and dm are copies that
 * GetCoin reloads and the setters update. References left unset are skipped.
 */
#include "game/lobby/mainlv.h"

#include "engine/app/Application.h"
#include "engine/app/UrlOpener.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "game/core/CommonFunctions.h"
#include "game/core/GlobalVariable.h"
#include "game/core/TweenChangeValue.h"
#include "game/lobby/LobbyAudio.h"
#include "game/services/AdCreator.h"

namespace game {

namespace {
void Show(const ln::Ref<ln::GameObject>& panel) {
    if (ln::GameObject* p = panel.get()) p->SetActive(true);
}

// A key that exists keeps its value, even 0, and nothing is saved then; so this can run at every
// start without resetting progress.
void CreateIntIfMissing(const char* key, int value) {
    if (ln::Prefs::HasKey(key)) return;
    ln::Prefs::SetInt(key, value);
    ln::Prefs::Save();
}

// The handlers bound in Init capture a bare pointer to the controller, so they must not be invoked
// after it is gone.
template <class F>
void Bind(const ln::Ref<ln::Button>& button, F handler) {
    if (ln::Button* b = button.get()) b->onClick.AddListener(handler);
}
}  // namespace

LN_DEFINE_TYPE(mainlv)

void mainlv::Describe(ln::TypeBuilder<mainlv>& t) {
    t.Field("coinText", &mainlv::coinText)
        .Field("dmText", &mainlv::dmText)
        .Field("coin", &mainlv::coin)
        .Field("dm", &mainlv::dm)
        .Field("musiconoff", &mainlv::musiconoff)
        .Field("gm", &mainlv::gm)
        .Field("videosHas", &mainlv::videosHas)
        .Field("policyUrl", &mainlv::policyUrl)
        .Field("settingBtn", &mainlv::settingBtn)
        .Field("storyPlayBtn", &mainlv::storyPlayBtn)
        .Field("ZombieModeBtn", &mainlv::ZombieModeBtn)
        .Field("shopBtn", &mainlv::shopBtn)
        .Field("freeDiamondBtn", &mainlv::freeDiamondBtn)
        .Field("heroBtn", &mainlv::heroBtn)
        .Field("settingPanel", &mainlv::settingPanel)
        .Field("heroPanel", &mainlv::heroPanel)
        .Field("loading", &mainlv::loading)
        .Field("levelChoise", &mainlv::levelChoise)
        .Field("RatePanel", &mainlv::RatePanel)
        .Field("shopPanel", &mainlv::shopPanel)
        .Field("listSkinHeroLobby", &mainlv::listSkinHeroLobby);
    t.Message("GetCoin", &mainlv::GetCoin)
        .Message("SetCoin", &mainlv::SetCoin)
        .Message("SetDiamond", &mainlv::SetDiamond)
        .Message("ShowRewardAd", &mainlv::ShowRewardAd)
        .Message("ShowComplete", &mainlv::ShowComplete)
        .Message("lvLoad", &mainlv::lvLoad)
        .Message("MusicOnOff", &mainlv::MusicOnOff)
        .Message("RateOK", &mainlv::RateOK)
        .Message("RateNo", &mainlv::RateNo)
        .Message("RateLater", &mainlv::RateLater)
        .Message("Policy", &mainlv::Policy)
        .Message("QuitGame", &mainlv::QuitGame)
        .Message("GetSkinHero", &mainlv::GetSkinHero)
        .Message("OnClickSettingBtn", &mainlv::OnClickSettingBtn)
        .Message("OnClickStoryPlayBtn", &mainlv::OnClickStoryPlayBtn)
        .Message("OnClickZombieModeBtn", &mainlv::OnClickZombieModeBtn)
        .Message("OnClickShopBtn", &mainlv::OnClickShopBtn)
        .Message("OnClickFreeDiamondBtn", &mainlv::OnClickFreeDiamondBtn)
        .Message("OnClickHeroBtn", &mainlv::OnClickHeroBtn)
        .Message("ClickLevelSellect", &mainlv::ClickLevelSellect)
        .Message("ClickLevelSellectFalse", &mainlv::ClickLevelSellectFalse)
        .Message("ClickNomal", &mainlv::ClickNomal)
        .Message("ClickBuy", &mainlv::ClickBuy);
}

// Read again on each enable, so a hero equipped in the meantime is shown.
void mainlv::OnEnable() { GetSkinHero(); }

void mainlv::Start() {
    Init();
    // The engine keeps sprites and clips for the whole run: there is nothing to release.
}

// Meant to run once per controller: a second call would add every button handler again. Missing
// settings are written before the steps that read them.
void mainlv::Init() {
    // 1. The wallet.
    GetCoin();
    // 2. The buttons.
    Bind(settingBtn, [this] { OnClickSettingBtn(); });
    Bind(storyPlayBtn, [this] { OnClickStoryPlayBtn(); });
    Bind(ZombieModeBtn, [this] { OnClickZombieModeBtn(); });
    Bind(shopBtn, [this] { OnClickShopBtn(); });
    Bind(freeDiamondBtn, [this] { OnClickFreeDiamondBtn(); });
    Bind(heroBtn, [this] { OnClickHeroBtn(); });
    // 3, 4. The settings and the default disguise of a fresh profile.
    if (!ln::Prefs::HasKey("AudioValue")) {
        // "AudioValue" doubles as the mark of an existing profile: only when it is missing are the
        // volume, music flag and disguise all set to their defaults.
        ln::Prefs::SetFloat("AudioValue", 1.0f);
        ln::Prefs::SetInt("MusicOn", 1);
        ln::Prefs::SetString("TransInUse", "shop/item1");
        ln::Prefs::SetInt("bienhinh_goccay", 1);
        ln::Prefs::Save();
    }
    // Reached with the key missing only by a profile that has a volume but no disguise; its volume
    // and music flag are left alone.
    if (!ln::Prefs::HasKey("TransInUse")) {
        ln::Prefs::SetString("TransInUse", "shop/item1");
        ln::Prefs::SetInt("bienhinh_goccay", 1);
        ln::Prefs::Save();
    }
    // 5. The theme.
    if (ln::Prefs::GetInt("MusicOn") == 1)
        if (LobbyAudio* board = LobbyAudio::Instance()) board->ThemeMusic();
    // 6. The guide the lobby counts as done.
    CreateIntIfMissing("G11", 1);
    // 7. The volume and the music label.
    const float volume = ln::Prefs::GetFloat("AudioValue");
    // The volume is separate from "MusicOn": with "MusicOn" 1 and a volume of 0 the theme is still
    // requested above, and the label reads OFF.
    ln::AudioListener::SetVolume(volume);
    ShowMusicLabel(volume != 0.0f);
    // 8. The designer's rich wallet.
    if (gm) {
        // Replaces the saved balances, whatever they were, each time Init runs with the flag set.
        ln::Prefs::SetInt("Coin", 100000);
        ln::Prefs::SetInt("DM", 10000);
        ln::Prefs::Save();
    }
}

// Also the way to bring coin and dm back in line after other code has written the stored wallet
// directly.
void mainlv::GetCoin() {
    CreateIntIfMissing("Coin", 0);
    CreateIntIfMissing("DM", 0);
    coin = ln::Prefs::GetInt("Coin");
    dm = ln::Prefs::GetInt("DM");
    if (TweenChangeValue* c = coinText.get()) c->SetValue(coin);
    if (TweenChangeValue* d = dmText.get()) d->SetValue(dm);
}

// Takes the new total, not a difference: to charge 120 from 500 coins the caller passes 380. No
// range check is made, so the caller must make sure the player can pay. The counter is tweened
// here, where GetCoin sets it directly.
void mainlv::SetCoin(int v) {
    coin = v;
    ln::Prefs::SetInt("Coin", v);
    ln::Prefs::Save();
    if (TweenChangeValue* c = coinText.get()) c->TweenValueChange(v);
}

// Takes the new diamond total, under the same rules as SetCoin.
void mainlv::SetDiamond(int v) {
    dm = v;
    ln::Prefs::SetInt("DM", v);
    ln::Prefs::Save();
    if (TweenChangeValue* d = dmText.get()) d->TweenValueChange(v);
}

// Only asks for the ad; no diamonds are added here. They come when ShowComplete is called.
void mainlv::ShowRewardAd() {
    if (AdCreator* ads = AdCreator::Instance()) ads->ShowFullAD(0);
    else ln::Log::Warning("mainlv: no ads object in this run; no free-diamond video");
}

void mainlv::ShowComplete() {
    // Adds to the stored amount rather than to the dm copy, so a change made to "DM" elsewhere is
    // not lost. With 40 stored and a reward of 25, dm and "DM" both become 65.
    dm = ln::Prefs::GetInt("DM") + GlobalVariable::AmountDiamondWatchAds;
    if (TweenChangeValue* d = dmText.get()) d->SetValue(dm);
    ln::Prefs::SetInt("DM", dm);
    ln::Prefs::Save();
    // Counted in this object only; the number is not written to Prefs.
    videosHas -= 1;
}

void mainlv::lvLoad(const std::string& scene) {
    // The panel is shown before the load is requested, so that it can cover the change of scene.
    Show(loading);
    OpenScene(scene);
}

// Any volume other than 0 counts as on. A stored 0.4 therefore goes to 0, and the next press gives
// 1, not 0.4.
void mainlv::MusicOnOff() {
    // The lobby's music button mutes every sound through the volume; "MusicOn" stays as it is.
    if (ln::Prefs::GetFloat("AudioValue") != 0.0f) {
        ShowMusicLabel(false);
        ln::Prefs::SetFloat("AudioValue", 0.0f);
    } else {
        ShowMusicLabel(true);
        ln::Prefs::SetFloat("AudioValue", 1.0f);
    }
    ln::Prefs::Save();
    // Applies the value just stored, so the listener and the saved setting agree.
    ln::AudioListener::SetVolume(ln::Prefs::GetFloat("AudioValue"));
}

// The three rating answers write the same key, so the latest answer replaces an earlier one.
void mainlv::RateOK() {
    ln::Prefs::SetInt("RateCountDown", 100);
    ln::Prefs::Save();
}

void mainlv::RateNo() {
    ln::Prefs::SetInt("RateCountDown", 30);
    ln::Prefs::Save();
}

void mainlv::RateLater() {
    ln::Prefs::SetInt("RateCountDown", 10);
    ln::Prefs::Save();
}

void mainlv::Policy() {
    if (policyUrl.empty()) {
        ln::Log::Warning("mainlv: the lobby sets no privacy-policy address");
        return;
    }
    ln::UrlOpener::Open(policyUrl);
}

void mainlv::QuitGame() { ln::Application::Quit(); }

// Hides every display first, so at most one is visible afterwards whichever was shown before.
void mainlv::GetSkinHero() {
    for (const auto& display : listSkinHeroLobby)
        if (ln::GameObject* d = display.get()) d->SetActive(false);
    const int hero = ln::Prefs::GetInt(GlobalVariable::SkinHeroUsed);
    // With four displays, 0 to 3 are valid; a stored 4 or -1 returns here and leaves all hidden.
    // The test for negatives must come before the cast to an unsigned index below.
    if (hero < 0 || hero >= static_cast<int>(listSkinHeroLobby.size())) return;
    if (ln::GameObject* d = listSkinHeroLobby[static_cast<std::size_t>(hero)].get()) d->SetActive(true);
}

void mainlv::OnClickSettingBtn() {
    ClickLevelSellect();
    Show(settingPanel);
}

void mainlv::OnClickStoryPlayBtn() {
    ClickNomal();
    lvLoad("Select");
}

void mainlv::OnClickZombieModeBtn() {
    ClickNomal();
    lvLoad("Challenge");
}

void mainlv::OnClickShopBtn() {
    // The shop screen opens on its weapon tab whenever it is shown.
    ClickNomal();
    Show(shopPanel);
}

void mainlv::OnClickFreeDiamondBtn() {
    ClickNomal();
    // The tween acts on the button's own transform, so the button is looked up again here; the ad
    // is requested even if it is unset.
    if (ln::Button* b = freeDiamondBtn.get()) CommonFunctions::ScaleUpDown(b->transform());
    ShowRewardAd();
}

void mainlv::OnClickHeroBtn() {
    ClickNomal();
    Show(heroPanel);
}

void mainlv::ClickLevelSellect() {
    if (LobbyAudio* board = LobbyAudio::Instance()) board->ClickLevelSellect();
}

void mainlv::ClickLevelSellectFalse() {
    if (LobbyAudio* board = LobbyAudio::Instance()) board->ClickLevelSellectFalse();
}

void mainlv::ClickNomal() {
    if (LobbyAudio* board = LobbyAudio::Instance()) board->ClickNomal();
}

void mainlv::ClickBuy() {
    if (LobbyAudio* board = LobbyAudio::Instance()) board->ClickBuy();
}

// Changes only the text; Init and MusicOnOff set the volume themselves.
void mainlv::ShowMusicLabel(bool on) {
    if (ln::Text* label = musiconoff.get()) label->text = on ? kMusicOnLabel : kMusicOffLabel;
}

}  // namespace game
