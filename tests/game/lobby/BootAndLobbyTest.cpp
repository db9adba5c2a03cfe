// The boot scene and the lobby, on the shipped scenes: the first launch opens the opening story
// and reports the version, later launches open the lobby; the lobby's start-up on a fresh profile,
// its wallet after a level run, the music button, the equipped hero, the free-diamond video, the
// doors to the map, the challenge mode, the shop, hero and upgrade screens, the privacy page, the
// quit sign with its rating board and the sound board kept across scene loads.
#include <nlohmann/json.hpp>
#include <tuple>

#include "engine/app/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Message.h"
#include "engine/services/RewardedVideo.h"
#include "game/GameSetup.h"
#include "game/core/TweenChangeValue.h"
#include "game/lobby/LobbyAudio.h"
#include "game/lobby/Quit.h"
#include "game/lobby/mainlv.h"
#include "game/services/AnalyticsEvents.h"
#include "game/lobby/LobbyFixture.h"

namespace {

using game::mainlv;

class BootAndLobbyTest : public lntest::LobbyTest {
protected:
    void TearDown() override {
        ln::Application::ResetQuit();
        LobbyTest::TearDown();
    }
    static mainlv& Lobby() { return Component<mainlv>("MainCanvas"); }
};

TEST_F(BootAndLobbyTest, TheFirstLaunchOpensTheOpeningStoryAndTheNextOneTheLobby) {
    Load("Boot");
    // The audio defaults of a fresh profile, and the volume applied.
    EXPECT_FLOAT_EQ(ln::Prefs::GetFloat("AudioValue"), 1.0f);
    EXPECT_EQ(ln::Prefs::GetInt("MusicOn"), 1);
    EXPECT_EQ(ln::Prefs::GetInt("Theme"), 0);
    EXPECT_TRUE(ln::Prefs::HasKey("Theme"));
    EXPECT_EQ(Played("BootTheme"), (std::vector<std::string>{"theme_boot"}));

    Seconds(4.9);
    EXPECT_EQ(Active(), "Boot");
    EXPECT_FALSE(ln::Prefs::HasKey("CotTruyen"));
    Seconds(0.2);
    EXPECT_EQ(Active(), "cot1");
    EXPECT_TRUE(ln::Prefs::HasKey("CotTruyen"));
    EXPECT_EQ(ln::Prefs::GetInt("CotTruyen"), 0);
    ASSERT_EQ(Events("Version").size(), 1u);
    EXPECT_EQ(Events("Version")[0].params, (ln::AnalyticsParams{{"Version", "1.2.3"}}));

    // The second launch: the boot scene again, on the same profile.
    ln::Prefs::SetFloat("AudioValue", 0.4f);
    Load("Boot");
    EXPECT_FLOAT_EQ(ln::AudioListener::volume(), 0.4f);
    Seconds(5.1);
    EXPECT_EQ(Active(), "Lobby");
    EXPECT_EQ(Events("Version").size(), 1u);  // reported on the first launch only
}

TEST_F(BootAndLobbyTest, ATapOnTheBootScreenStartsAtOnceAndOnlyOnce) {
    ln::Prefs::SetInt("MusicOn", 0);
    ln::Prefs::SetFloat("AudioValue", 1.0f);
    Load("Boot");
    EXPECT_TRUE(Played("BootTheme").empty());  // the player turned the music off
    Seconds(1.0);
    Click("Button_Start");
    Click("Button_Start");  // a second tap in the same frame
    EXPECT_EQ(Played("Click").size(), 1u);
    Frames(1);
    EXPECT_EQ(Active(), "cot1");
    EXPECT_EQ(Events("Version").size(), 1u);
}

TEST_F(BootAndLobbyTest, AFreshLobbyCreatesItsKeysShowsTheWalletAndPlaysItsTheme) {
    Load("Lobby");
    for (const char* key : {"Coin", "DM", "MusicOn", "G11", "bienhinh_goccay"}) EXPECT_TRUE(ln::Prefs::HasKey(key)) << key;
    EXPECT_EQ(ln::Prefs::GetInt("Coin"), 0);
    EXPECT_EQ(ln::Prefs::GetInt("DM"), 0);
    EXPECT_EQ(ln::Prefs::GetInt("MusicOn"), 1);
    EXPECT_EQ(ln::Prefs::GetInt("G11"), 1);
    EXPECT_EQ(ln::Prefs::GetString("TransInUse"), "shop/item1");
    EXPECT_EQ(ln::Prefs::GetInt("bienhinh_goccay"), 1);
    EXPECT_FLOAT_EQ(ln::Prefs::GetFloat("AudioValue"), 1.0f);
    EXPECT_FALSE(ln::Prefs::store().dirty());
    EXPECT_EQ(TextOf("musiconoff"), mainlv::kMusicOnLabel);
    EXPECT_EQ(TextOf("CoinText"), "0");
    EXPECT_EQ(Played("themeMusic"), (std::vector<std::string>{"theme_lobby"}));
    // The equipped hero of a fresh profile is LEO, and only him.
    EXPECT_TRUE(Shown("HeroLeo"));
    for (const char* other : {"HeroAlena", "HeroCory", "HeroMiah"}) EXPECT_FALSE(Shown(other)) << other;
}

TEST_F(BootAndLobbyTest, TheLobbyShowsTheWalletALevelRunLeftAndTheEquippedHero) {
    // A level run that ends at its finish: the wallet it collected is saved...
    LoadFrame("Truc4", {{"nextLevel", "Truc5"}});
    game::MainEventsLog& run = Controller();
    run.run.coin = 1234;
    run.run.dM = 56;
    run.Finish(0);
    Seconds(4.1);
    ASSERT_TRUE(GameTest::Shown("FinishCavas"));
    // ...and the finish board's home button brings the player to the lobby, which shows it.
    ln::Prefs::SetInt("SkinHeroUsed", 2);
    Click("Button_FinishLobby");
    Frames(2);
    ASSERT_EQ(Active(), "Lobby");
    EXPECT_EQ(Lobby().coin, 1234);
    EXPECT_EQ(Lobby().dm, 56);
    EXPECT_EQ(TextOf("CoinText"), "1,234");
    EXPECT_EQ(TextOf("DMText"), "56");
    EXPECT_TRUE(GameTest::Shown("HeroCory"));
    EXPECT_FALSE(GameTest::Shown("HeroLeo"));
}

TEST_F(BootAndLobbyTest, TheMusicButtonMutesEverySoundAndBringsItBackToFull) {
    ln::Prefs::SetFloat("AudioValue", 0.5f);
    ln::Prefs::SetInt("MusicOn", 1);
    Load("Lobby");
    EXPECT_FLOAT_EQ(ln::AudioListener::volume(), 0.5f);
    EXPECT_EQ(TextOf("musiconoff"), mainlv::kMusicOnLabel);
    Click("Button_Settings");
    ASSERT_TRUE(GameTest::Shown("SettingPanel"));
    Click("Button_Music");
    EXPECT_FLOAT_EQ(ln::Prefs::GetFloat("AudioValue"), 0.0f);
    EXPECT_FLOAT_EQ(ln::AudioListener::volume(), 0.0f);
    EXPECT_EQ(TextOf("musiconoff"), mainlv::kMusicOffLabel);
    Click("Button_Music");
    EXPECT_FLOAT_EQ(ln::Prefs::GetFloat("AudioValue"), 1.0f);  // back to full, not to 0.5
    EXPECT_EQ(TextOf("musiconoff"), mainlv::kMusicOnLabel);
    EXPECT_EQ(ln::Prefs::GetInt("MusicOn"), 1);
    EXPECT_FALSE(ln::Prefs::store().dirty());
    Click("Button_CloseSettings");
    EXPECT_FALSE(GameTest::Shown("SettingPanel"));
}

TEST_F(BootAndLobbyTest, TheFreeDiamondVideoWatchedToTheEndAddsTwentyFiveDiamonds) {
    ln::Prefs::SetInt("DM", 40);
    Load("Lobby");
    Seconds(1.0);  // the first video loads
    const int left = Lobby().videosHas;
    Click("Button_FreeDiamond");
    Seconds(0.5);
    EXPECT_EQ(ln::Prefs::GetInt("DM"), 40);  // nothing before the end
    Seconds(5.0);
    EXPECT_EQ(ln::Prefs::GetInt("DM"), 65);
    EXPECT_EQ(Lobby().dm, 65);
    EXPECT_EQ(TextOf("DMText"), "65");
    EXPECT_EQ(Lobby().videosHas, left - 1);
    EXPECT_FALSE(ln::Prefs::store().dirty());
    const std::string name = "AdsDiamond_123";
    ASSERT_EQ(Events(name).size(), 1u);
    EXPECT_EQ(Events(name)[0].params, (ln::AnalyticsParams{{name, "true"}}));
}

TEST_F(BootAndLobbyTest, TheDoorsOpenTheMapTheShopTheHeroesTheUpgradesAndTheChallenge) {
    Load("Lobby");
    for (const auto& [door, screen, close] : {std::tuple{"Button_Shop", "ShopPanel", "Button_CloseShop"},
                                              std::tuple{"Button_Heroes", "HeroPanel", "Button_CloseHeroes"},
                                              std::tuple{"Button_Upgrades", "UpgradePanel", "Button_CloseUpgrades"}}) {
        Click(door);
        EXPECT_TRUE(GameTest::Shown(screen)) << screen;
        Click(close);
        EXPECT_FALSE(GameTest::Shown(screen)) << screen;
    }

    // The challenge door opens the challenge arena.
    Click("Button_Challenge");
    EXPECT_TRUE(GameTest::Shown("Loading"));
    Frames(1);
    EXPECT_EQ(Active(), "Challenge");
    Load("Lobby");
    Click("Button_Play");
    EXPECT_TRUE(GameTest::Shown("Loading"));
    Frames(1);
    EXPECT_EQ(Active(), "Select");
}

TEST_F(BootAndLobbyTest, ThePrivacyPageOpensTheAddressTheLobbySets) {
    Load("Lobby");
    std::vector<std::string> opened;
    const int id = ln::EngineEvents::AddListener([&](const nlohmann::json& e) {
        if (e.value("event", "") == "url") opened.push_back(e.value("url", ""));
    });
    Click("Button_Settings");
    Click("Button_Policy");
    ln::EngineEvents::RemoveListener(id);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], Lobby().policyUrl);
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
}

TEST_F(BootAndLobbyTest, TheQuitSignQuitsUntilTheRatingBoardIsDueAndTheBoardAnswers) {
    using game::Quit;
    struct Step {
        bool quits;  // else the rating board comes in
        int rate;    // "Rate" after the release
    };
    Load("Lobby");
    Quit& quit = Component<Quit>("Quit");
    ln::Transform& board = Find("RatingBoard")->transform();
    const ln::Vec3 away = board.position();
    auto tap = [&] {
        ln::SendMessage(&quit.gameObject(), "OnPress_IE", 0);
        ln::SendMessage(&quit.gameObject(), "OnRelease_IE", 0);
    };

    // Before the numbered level "5" is open the sign quits every time.
    tap();
    EXPECT_TRUE(ln::Application::quitRequested());
    EXPECT_EQ(ln::Prefs::GetInt("Rate"), 0);
    ln::Application::ResetQuit();
    // A release without a press does nothing.
    ln::SendMessage(&quit.gameObject(), "OnRelease_IE", 0);
    EXPECT_FALSE(ln::Application::quitRequested());

    // Once it is open, every third quit brings the board in instead.
    ln::Prefs::SetInt("5", 1);
    for (const Step s : {Step{true, 1}, Step{true, 2}, Step{false, 0}, Step{true, 1}}) {
        ln::Log::Capture log;
        tap();
        EXPECT_EQ(ln::Application::quitRequested(), s.quits);
        EXPECT_EQ(ln::Prefs::GetInt("Rate"), s.rate);
        EXPECT_FALSE(ln::Prefs::store().dirty());
        EXPECT_TRUE(log.Contains("Quit"));
        if (!s.quits) {
            EXPECT_TRUE(log.Contains("Do somethings here!"));
            EXPECT_EQ(board.position(), quit.Vec3);
        }
        ln::Application::ResetQuit();
    }
    EXPECT_NE(away, quit.Vec3);

    // The board's answers: OK and No are remembered, Later is not; each quits.
    struct Answer {
        const char* button;
        const char* line;
        int rated;
    };
    for (const Answer a : {Answer{"RateLater", "Later,quit", 0}, Answer{"RateNo", "No,quit", 1}, Answer{"RateOk", "Ok,quit", 1}}) {
        ln::Prefs::SetInt("Rated", 0);
        ln::Log::Capture log;
        ln::GameObject* b = Find(a.button);
        ln::SendMessage(b, "OnPress_IE", 0);
        ln::SendMessage(b, "OnRelease_IE", 0);
        EXPECT_TRUE(ln::Application::quitRequested()) << a.button;
        EXPECT_TRUE(log.Contains(a.line)) << a.button;
        EXPECT_EQ(ln::Prefs::GetInt("Rated"), a.rated) << a.button;
        ln::Application::ResetQuit();
    }
    // An answered board never opens again: the next launch's sign quits at once.
    ln::Prefs::SetInt("Rated", 1);
    Load("Lobby");
    for (int i = 0; i < 3; ++i) {
        ln::GameObject* q = Find("Quit");
        ln::SendMessage(q, "OnPress_IE", 0);
        ln::SendMessage(q, "OnRelease_IE", 0);
        EXPECT_TRUE(ln::Application::quitRequested());
        ln::Application::ResetQuit();
    }
}

TEST_F(BootAndLobbyTest, TheHowToPlayBoardComesInTurnsItsPageAndLeaves) {
    Load("Lobby");
    ln::Transform& board = Find("HowToBoard")->transform();
    const ln::Vec3 away = board.position();
    ln::SendMessage(Find("Button_HowToPlay"), "OnPress_IE", 0);
    const ln::Vec3 in = board.position();
    EXPECT_NE(in, away);
    ln::SendMessage(Find("Button_NextPage"), "OnPress_IE", 0);
    EXPECT_LT(board.position().x, in.x);  // the second page slides in from the right
    ln::SendMessage(Find("Button_ClosePage"), "OnPress_IE", 0);
    EXPECT_EQ(board.position(), away);
    EXPECT_EQ(Played("clickNomal").size(), 3u);
}

TEST_F(BootAndLobbyTest, TheSoundBoardPlaysOnFromTheLobbyToTheMapAndStopsInALevel) {
    Load("Lobby");
    game::LobbyAudio* board = game::LobbyAudio::Instance();
    ASSERT_NE(board, nullptr);
    ln::AudioSource* theme = board->themeMusic.get();
    ASSERT_TRUE(theme && theme->isPlaying());
    Click("Button_Play");
    Frames(2);
    ASSERT_EQ(Active(), "Select");
    EXPECT_EQ(game::LobbyAudio::Instance(), board);  // the map's copy gave way
    EXPECT_TRUE(theme->isPlaying());
    EXPECT_EQ(Played("themeMusic").size(), 1u);      // not started over
    Click("Button_Home");
    Frames(2);
    ASSERT_EQ(Active(), "Lobby");
    EXPECT_EQ(Played("themeMusic").size(), 1u);
    // A level has no use for the board: its theme stops there.
    LoadFrame("Truc4");
    EXPECT_FALSE(theme->isPlaying());
    EXPECT_EQ(game::LobbyAudio::Instance(), board);
    Load("Lobby");
    EXPECT_TRUE(theme->isPlaying());
}

TEST_F(BootAndLobbyTest, AWayToASceneThisBuildLacksOpensTheFallBackLevelAndSaysSo) {
    ln::Log::Capture log;
    EXPECT_EQ(game::OpenScene("BossOrochi"), game::kFallbackScene);
    Frames(1);
    EXPECT_EQ(Active(), game::kFallbackScene);
    EXPECT_TRUE(log.Contains("no scene 'BossOrochi' in this build; opening Truc3 instead"));
    log.Clear();
    EXPECT_EQ(game::OpenScene("lobby"), "lobby");  // names match without regard to case
    Frames(1);
    EXPECT_EQ(Active(), "Lobby");
    EXPECT_FALSE(log.Contains("in this build"));
}

}  // namespace
