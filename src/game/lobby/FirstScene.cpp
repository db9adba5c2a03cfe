/*
 * Prepares the sound at boot and then chooses the next scene once. Start fills in missing audio
 * settings before using them and notes the time from which Update counts. The timer and the Play
 * message both end in Play, where played_ lets only the first through.
 */
#include "game/lobby/FirstScene.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AppInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Text.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

LN_DEFINE_TYPE(FirstScene)

void FirstScene::Describe(ln::TypeBuilder<FirstScene>& t) {
    t.Field("bootTheme", &FirstScene::bootTheme)
        .Field("clickSound", &FirstScene::clickSound)
        .Field("versionText", &FirstScene::versionText)
        .Message("Play", &FirstScene::Play)
        .Message("GetVersion", &FirstScene::GetVersion);
}

void FirstScene::Start() {
    // AudioValue stands for all three settings: when it exists, MusicOn and Theme are not seeded.
    // A new profile is filled in before the reads below, so it gets volume 1 and music.
    if (!ln::Prefs::HasKey("AudioValue")) {
        ln::Prefs::SetFloat("AudioValue", 1.0f);
        ln::Prefs::SetInt("MusicOn", 1);
        ln::Prefs::SetInt("Theme", 0);
        ln::Prefs::Save();
    }
    ln::AudioListener::SetVolume(ln::Prefs::GetFloat("AudioValue"));
    if (ln::Prefs::GetInt("MusicOn") == 1)
        if (ln::AudioSource* theme = bootTheme.get()) theme->Play();
    if (ln::Text* v = versionText.get()) v->text = "v" + ln::AppInfo::version();
    // The frame rate is the application's (the display's refresh, 60 headless): nothing to set.
    startTime_ = ln::Time::time();
}

void FirstScene::Update() {
    // Measured from startTime_, not from zero: a start at 2 s plays in the first frame at 7 s or
    // later.
    if (!played_ && ln::Time::time() - startTime_ >= kAutoPlaySeconds) Play();
}

void FirstScene::Play() {
    // A tap in the very frame of the automatic start would otherwise find the story already
    // marked as started and skip it.
    if (played_) return;
    played_ = true;
    if (ln::AudioSource* click = clickSound.get()) click->Play();
    // Only the key's presence counts, so the 0 stored below is enough to choose the lobby next
    // time.
    if (ln::Prefs::HasKey("CotTruyen")) {
        ln::SceneManager::LoadScene("Lobby");
        return;
    }
    ln::Prefs::SetInt("CotTruyen", 0);
    // Saved before the story loads, so quitting halfway through it still leads to the lobby on the
    // next launch.
    ln::Prefs::Save();
    ln::SceneManager::LoadScene("cot1");
    GetVersion();
}

void FirstScene::GetVersion() {
    ln::Log::Line("GetVersion: " + ln::AppInfo::version());
    ln::Analytics::LogEvent(std::string(AnalyticsEvents::kVersion), std::string(AnalyticsEvents::kVersion), ln::AppInfo::version());
}

}  // namespace game
