// Rewarded videos from the game's side: the shipped ads object on the local video provider, the
// rewards delivered by tag, the no-video notice, and the local video's full-screen picture.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/EngineTypes.h"
#include "engine/core/AppInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/data/Assets.h"
#include "engine/data/Prefabs.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/services/Analytics.h"
#include "engine/services/RewardedVideo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/services/AdCreator.h"
#include "game/services/AdsManager.h"
#include "game/services/LocalVideoOverlay.h"
#include "game/GameTypes.h"
#include "support/EngineFixture.h"

namespace {

// Stands in for the level-run controller and the lobby: counts the rewards it is sent.
class RewardReceiver : public ln::Behaviour {
    LN_TYPE(RewardReceiver, ln::Behaviour)
public:
    // One counter for each message, so a test can tell which receiver got a reward and how many
    // times. The checks compare exact counts, which catches a reward delivered twice as well as
    // one that never arrives.
    int revivals = 0, diamondVideos = 0, lobbyDiamonds = 0;
    void XemXongVideoHoiSinh() { ++revivals; }
    void XemXongVideoThemKimCuong() { ++diamondVideos; }
    void ShowComplete() { ++lobbyDiamonds; }
};
LN_DEFINE_TYPE(RewardReceiver)
void RewardReceiver::Describe(ln::TypeBuilder<RewardReceiver>& t) {
    // Messages are looked up by these strings, so they must match the names the sender uses. With
    // a wrong string the counter would stay at zero even though the method exists.
    t.Message("XemXongVideoHoiSinh", &RewardReceiver::XemXongVideoHoiSinh)
        .Message("XemXongVideoThemKimCuong", &RewardReceiver::XemXongVideoThemKimCuong)
        .Message("ShowComplete", &RewardReceiver::ShowComplete);
}

// Fixture that puts a local video provider and an in-memory analytics sink in place of real
// services. Tests start videos through the AdCreator instance, let engine time pass with Seconds
// or Frames, and then read the receivers' counters, the recorded events and the panels' active
// state.
class AdsTest : public lntest::EngineTest {
protected:
    // Borrowed pointer: RewardedVideo owns the provider, and SetUp fetches it back through local()
    // after handing it over.
    ln::LocalVideoProvider* video = nullptr;
    // Borrowed as well, and valid only while the memory sink is installed. TearDown replaces that
    // sink, so nothing may read this pointer afterwards.
    ln::MemoryAnalyticsSink* analytics = nullptr;
    // Holds the sink that was installed before the test, so that TearDown can put it back.
    std::unique_ptr<ln::AnalyticsSink> oldSink;

    void SetUp() override {
        EngineTest::SetUp();
        ln::RegisterEngineTypes();
        // Types are registered before any test instantiates the prefab, whose components depend on
        // them.
        game::RegisterServicesTypes();
        ln::Assets::SetRoot(LN_SOURCE_ASSETS);
        // A new in-memory store for each test keeps a DevAdsMode set by one test from changing how
        // the next one's videos load or show.
        ln::Prefs::Use(ln::PrefsStore::InMemory());
        ln::Screen::SetSize(1920, 1080);
        ln::RewardedVideo::SetProvider(std::make_unique<ln::LocalVideoProvider>());
        video = ln::RewardedVideo::local();
        auto sink = std::make_unique<ln::MemoryAnalyticsSink>();
        // The raw pointer has to be taken before the move on the next line, which leaves the local
        // unique_ptr null.
        analytics = sink.get();
        oldSink = ln::Analytics::SetSink(std::move(sink));
        engine().System<ln::InputSystem>();
        engine().System<ln::EventSystem>();
        engine().System<ln::RewardedVideoSystem>();
    }
    void TearDown() override {
        // The previous sink goes back before the engine is torn down. The returned memory sink is
        // not kept, so it is destroyed here.
        ln::Analytics::SetSink(std::move(oldSink));
        EngineTest::TearDown();
    }

    // The shipped ads object, started, with its first video loaded.
    ln::GameObject* MakeAds(ln::Transform* parent = nullptr) {
        std::string err;
        ln::GameObject* ads = ln::Prefabs::Instantiate("AdsService", parent, &err);
        // EXPECT and not ASSERT, because ASSERT can only be used in functions returning void. The
        // loader's error text is printed if the prefab fails.
        EXPECT_NE(ads, nullptr) << err;
        // Gives the provider time to finish its first load. In "fail-load" mode the same second
        // lets the failure surface.
        Seconds(1.0);
        return ads;
    }
    RewardReceiver* MakeReceiver(const char* tag) {
        ln::GameObject* go = ln::GameObject::Create(tag);
        // Rewards are addressed by tag, so this line makes the object reachable; the identical
        // object name is only a label.
        go->SetTag(tag);
        return go->AddComponent<RewardReceiver>();
    }
    static ln::GameObject* Notice() { return ln::GameObject::FindByName("NotiNotVideo"); }
    static ln::GameObject* VideoPanel() { return ln::GameObject::FindByName("LocalVideoPanel"); }

    // A finger tap on the middle of a UI element (a real pointer, through the canvases).
    void TapOn(const char* name) {
        ln::GameObject* go = ln::GameObject::FindByName(name);
        // A failed ASSERT here leaves TapOn only, and the calling test carries on with its next
        // line.
        ASSERT_NE(go, nullptr);
        auto* g = go->GetComponent<ln::Graphic>();
        ASSERT_NE(g, nullptr);
        // The element's local centre goes through its canvas matrix to canvas space, then to
        // screen pixels, which is what the input system takes.
        const ln::Vec2 screen = g->canvas()->CanvasToScreen(g->canvasMatrix().Apply(ln::Vec3(g->rect().center())));
        // Press and release use the same pointer id and point, with a frame between them so that
        // the press is processed before the release arrives.
        ln::InputSystem::Get().PointerDown(1, screen);
        Frames(1);
        ln::InputSystem::Get().PointerUp(1, screen);
        Frames(1);
    }
};

TEST_F(AdsTest, ARevivalVideoClosedEarlyGrantsNothingAndOneWatchedToTheEndGrantsOnce) {
    MakeAds();
    RewardReceiver* level = MakeReceiver("MainEventLog");
    ASSERT_TRUE(video->isLoaded());

    game::AdCreator::Instance()->ShowFullAD(1);
    // Two seconds is well inside the five-second video, so the tap below is an early close.
    Seconds(2.0);
    ASSERT_TRUE(VideoPanel()->activeSelf()) << "the video is on screen while it plays";
    TapOn("Button_CloseVideo");
    EXPECT_FALSE(VideoPanel()->activeSelf());
    // Longer than the rest of the video would have run, so a reward that was merely delayed would
    // show up. The next video also loads in this time.
    Seconds(6.0);
    EXPECT_EQ(level->revivals, 0) << "closing before the end grants nothing";
    EXPECT_FALSE(Notice()->activeSelf()) << "an early close is not a failure";

    ASSERT_TRUE(video->isLoaded()) << "the next video was loaded after the close";
    game::AdCreator::Instance()->ShowFullAD(1);
    // Just past the five-second end, but before the finished video closes by itself.
    Seconds(5.2);
    EXPECT_EQ(level->revivals, 1) << "the reward arrives when the video ends";
    EXPECT_TRUE(VideoPanel()->activeSelf()) << "the finished video waits for its close";
    TapOn("Button_CloseVideo");
    // Waits again to show that closing a finished video does not grant a second reward.
    Seconds(6.0);
    EXPECT_EQ(level->revivals, 1);
    EXPECT_EQ(level->diamondVideos, 0);
}

TEST_F(AdsTest, RewardKindsGoToTheirReceivers) {
    MakeAds();
    RewardReceiver* level = MakeReceiver("MainEventLog");
    RewardReceiver* lobby = MakeReceiver("MainCanvas");
    ln::Log::Capture log;
    const std::string event = "AdsDiamond_" + ln::AppInfo::versionDigits();

    game::AdCreator::Instance()->ShowFullAD(2);
    Seconds(8.0);  // the video plays out and closes by itself
    EXPECT_EQ(level->diamondVideos, 1);
    EXPECT_EQ(lobby->lobbyDiamonds, 0);
    EXPECT_TRUE(analytics->events.empty()) << "the in-level video's event is the level run's to log";

    game::AdCreator::Instance()->ShowFullAD(0);
    Seconds(8.0);
    EXPECT_EQ(lobby->lobbyDiamonds, 1);
    EXPECT_EQ(level->diamondVideos, 1);
    EXPECT_EQ(level->revivals, 0);
    // The list was empty after the in-level video, so this single event comes from the lobby video
    // alone.
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, event);
    EXPECT_EQ(analytics->events[0].params, (ln::AnalyticsParams{{event, "true"}}));
    // The capture began after MakeAds had loaded the first video, so "Rewarded loaded" has to come
    // from a later load.
    for (const char* line : {"Rewarded loaded", "Rewarded ad local rewarded video", "The user earned the reward.",
                             "Rewarded ad closed"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // Looks for a whole log line equal to the event name, not just a line containing it.
    EXPECT_TRUE(std::find(log.lines().begin(), log.lines().end(), event) != log.lines().end());
}

TEST_F(AdsTest, AFailedLoadOpensTheNoticeAndClosingItLeavesThePanelAsItWas) {
    // Set before MakeAds, because the first load happens inside it.
    ln::Prefs::SetString("DevAdsMode", "fail-load");
    ln::Log::Capture log;
    MakeAds();
    EXPECT_TRUE(log.Contains("Rewarded failed to load: "));
    ASSERT_TRUE(Notice()->activeSelf());

    ln::GameObject* board = ln::GameObject::Create("HoiSinhCanvas");  // the caller's panel
    RewardReceiver* level = MakeReceiver("MainEventLog");
    TapOn("Button_CloseNotiNotVideo");
    EXPECT_FALSE(Notice()->activeSelf());
    EXPECT_TRUE(board->activeSelf());

    game::AdCreator::Instance()->ShowFullAD(1);  // nothing loaded: the notice again, no video
    Frames(1);
    EXPECT_TRUE(Notice()->activeSelf());
    EXPECT_FALSE(VideoPanel()->activeSelf());
    // As long as a full video and its closing, so a reward granted despite the refusal would be
    // seen.
    Seconds(8.0);
    EXPECT_EQ(level->revivals, 0);
    EXPECT_TRUE(board->activeSelf());
}

TEST_F(AdsTest, AFailedShowOpensTheNoticeAndALaterVideoStillWorks) {
    ln::Prefs::SetString("DevAdsMode", "fail-show");
    MakeAds();
    RewardReceiver* level = MakeReceiver("MainEventLog");
    EXPECT_FALSE(Notice()->activeSelf()) << "the video loaded";
    game::AdCreator::Instance()->ShowFullAD(2);
    // No frame has run since ShowFullAD, so the notice must open within the call itself.
    EXPECT_TRUE(Notice()->activeSelf());
    // Hidden by hand so that the next check proves the notice opened again.
    game::AdCreator::Instance()->HideNotiNotVideo();

    ln::Prefs::SetString("DevAdsMode", "ok");
    game::AdCreator::Instance()->ShowFullAD(2);  // nothing loaded after the failed show: notice, and a new load
    EXPECT_TRUE(Notice()->activeSelf());
    game::AdCreator::Instance()->HideNotiNotVideo();
    // Time for the load started by the refused show to finish.
    Seconds(1.0);
    game::AdCreator::Instance()->ShowFullAD(2);
    Seconds(8.0);
    // Of the three shows only the last one played, hence exactly one reward.
    EXPECT_EQ(level->diamondVideos, 1);
    EXPECT_FALSE(Notice()->activeSelf());
}

TEST_F(AdsTest, TheVideoCountsDownOverEverythingAndTakesEveryPointer) {
    MakeAds();
    // A HUD button under the video.
    ln::GameObject* hud = ln::GameObject::Create("HUD");
    auto* hudCanvas = hud->AddComponent<ln::Canvas>();
    hudCanvas->sortingOrder = 10;

    ln::Time::SetTimeScale(0.0f);  // a paused level: the video runs on real time
    game::AdCreator::Instance()->ShowFullAD(1);
    Frames(1);
    auto* countdown = ln::GameObject::FindByName("Countdown")->GetComponent<ln::Text>();
    EXPECT_EQ(countdown->text, "5");
    // About 2.9 of the five seconds are left here, which the countdown shows as 3.
    Seconds(2.1);
    EXPECT_EQ(countdown->text, "3");
    // Two points near opposite corners and the centre of the 1920 x 1080 screen, to show that the
    // video covers all of it.
    for (ln::Vec2 p : {ln::Vec2{5, 5}, ln::Vec2{960, 540}, ln::Vec2{1900, 1070}}) {
        ln::Graphic* top = ln::EventSystem::Get().Raycast(p);
        ASSERT_NE(top, nullptr);
        EXPECT_TRUE(top->gameObject().transform().IsChildOf(ln::GameObject::FindByName("LocalVideoCanvas")->transform()))
            << "pointer at " << p.x << "," << p.y << " went to " << top->gameObject().path();
    }
    // Brings the total to about 5.1 seconds, just past the end.
    Seconds(3.0);
    EXPECT_EQ(countdown->text, "0");
    EXPECT_NE(ln::GameObject::FindByName("Status")->GetComponent<ln::Text>()->text.find("Reward earned"), std::string::npos);
    Seconds(2.5);  // a finished video closes by itself
    EXPECT_FALSE(VideoPanel()->activeSelf());
    // Once closed, the video no longer takes pointers at the centre of the screen.
    EXPECT_EQ(ln::EventSystem::Get().Raycast({960, 540}), nullptr);
    ln::Time::SetTimeScale(1.0f);
}

TEST_F(AdsTest, TheRunKeepsOneAdsObjectAcrossScenes) {
    // Placed inside a level's object layer, as a map places it: it leaves the layer to be kept.
    ln::GameObject* layer = ln::GameObject::Create("Objects");
    ln::GameObject* first = MakeAds(&layer->transform());
    EXPECT_EQ(first->transform().parent(), nullptr);
    EXPECT_EQ(layer->scene(), &engine().activeScene()) << "the rest of the layer stays with its scene";
    std::string err;
    ASSERT_NE(ln::Prefabs::Instantiate("AdsService", nullptr, &err), nullptr) << err;  // the next scene's copy
    // Lets the second copy start, find that an instance already exists and remove itself.
    Frames(2);
    EXPECT_EQ(game::AdCreator::Instance(), first->GetComponent<game::AdCreator>());
    EXPECT_EQ(ln::GameObject::FindObjectsOfType<game::AdCreator>(true).size(), 1u);
    EXPECT_EQ(first->scene(), &engine().persistentScene());

    RewardReceiver* level = MakeReceiver("MainEventLog");
    // A surviving duplicate could answer the same video and raise the count to two.
    game::AdCreator::Instance()->ShowFullAD(2);
    Seconds(8.0);
    EXPECT_EQ(level->diamondVideos, 1) << "the reward is delivered once";
}

}  // namespace
