// Rewarded videos from the local provider and analytics sinks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/AppInfo.h"
#include "engine/core/EngineEvents.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Analytics.h"
#include "engine/services/RewardedVideo.h"
#include "support/EngineFixture.h"

namespace {

// Drives the local video provider through loading, showing and closing on the engine's clock, then
// checks what analytics hands to its sinks. The fixture turns each listener callback into one word
// in events, so a test can compare a whole history, order included. Which failure to act out comes
// from the DevAdsMode preference. The analytics tests change process-wide state (sink, version,
// collection switch, event listener) and put it back themselves.
class RewardedVideoTest : public lntest::EngineTest {
protected:
    std::vector<std::string> events;
    ln::LocalVideoProvider* provider = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        // A fresh store for each test keeps a DevAdsMode set in one from reaching the next.
        ln::Prefs::Use(ln::PrefsStore::InMemory());
        ln::RewardedVideo::SetProvider(std::make_unique<ln::LocalVideoProvider>());
        // SetProvider has taken ownership, so this is a borrowed pointer, good only while that
        // provider stays installed.
        provider = ln::RewardedVideo::local();
        ln::RewardedVideoListener l;
        l.onLoaded = [this] { events.push_back("loaded"); };
        l.onFailedToLoad = [this](const std::string&) { events.push_back("failed-to-load"); };
        l.onOpening = [this](const std::string&) { events.push_back("opening"); };
        l.onFailedToShow = [this](const std::string&) { events.push_back("failed-to-show"); };
        l.onCompleted = [this] { events.push_back("completed"); };
        l.onClosed = [this] { events.push_back("closed"); };
        provider->SetListener(l);
        engine().System<ln::RewardedVideoSystem>();
    }
};

TEST_F(RewardedVideoTest, WatchedToTheEndCompletesThenCloses) {
    provider->Load();
    Seconds(1.0);
    ASSERT_TRUE(provider->isLoaded());
    ln::Time::SetTimeScale(0.0f);  // the game is paused behind the video: it still counts down
    provider->Show();
    Seconds(4.5);
    // Still running at 4.5 s and finished at 5.1 s, so the countdown must end between the two.
    EXPECT_GT(provider->remainingSeconds(), 0.0f);
    Seconds(0.6);
    EXPECT_TRUE(provider->finished());
    Seconds(2.1);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "completed", "closed"}));
    Seconds(1.0);
    EXPECT_TRUE(provider->isLoaded()) << "the next video is loaded by itself";
    EXPECT_EQ(events.back(), "loaded");
}

TEST_F(RewardedVideoTest, ClosedEarlyGrantsNothing) {
    provider->Load();
    Seconds(1.0);
    provider->Show();
    Seconds(2.0);
    provider->Close();
    // Longer than a whole video, so a countdown that went on after Close would show up as
    // "completed".
    Seconds(6.0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "completed"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "closed"), 1);
}

TEST_F(RewardedVideoTest, FailureModesReportTheFailure) {
    ln::Prefs::SetString("DevAdsMode", "fail-load");
    provider->Load();
    Seconds(1.0);
    provider->Show();  // nothing loaded
    EXPECT_EQ(events, (std::vector<std::string>{"failed-to-load", "failed-to-show"}));

    events.clear();
    // The provider already exists, so the new mode has to be picked up without building another
    // one.
    ln::Prefs::SetString("DevAdsMode", "fail-show");
    provider->Load();
    Seconds(1.0);
    provider->Show();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "failed-to-show"}));
}

TEST(AnalyticsTest, EventsReachTheSinkAndTheEventStream) {
    // SetSink takes ownership; mem stays readable only until the old sink goes back in the last
    // line.
    auto* mem = new ln::MemoryAnalyticsSink();
    auto old = ln::Analytics::SetSink(std::unique_ptr<ln::AnalyticsSink>(mem));
    std::vector<nlohmann::json> stream;
    const int id = ln::EngineEvents::AddListener([&](const nlohmann::json& e) { stream.push_back(e); });
    ln::AppInfo::SetVersion("2.0.15");
    // The digits of "2.0.15" without the dots give "level_started_2015", used below as both event
    // name and parameter key.
    const std::string name = "level_started_" + ln::AppInfo::versionDigits();
    ln::Analytics::LogEvent(name, name, "Truc3");
    ln::Analytics::SetAnalyticsCollectionEnabled(false);
    ln::Analytics::LogEvent("dropped", {});
    ln::Analytics::SetAnalyticsCollectionEnabled(true);
    // The listener captures the local stream by reference, so it must go before stream does.
    ln::EngineEvents::RemoveListener(id);
    ln::AppInfo::SetVersion(LN_VERSION);

    ASSERT_EQ(mem->events.size(), 1u);
    EXPECT_EQ(mem->events[0].name, "level_started_2015");
    EXPECT_EQ(mem->events[0].params, (ln::AnalyticsParams{{"level_started_2015", "Truc3"}}));
    ASSERT_EQ(stream.size(), 1u);
    EXPECT_EQ(stream[0]["event"], "analytics");
    EXPECT_EQ(stream[0]["params"]["level_started_2015"], "Truc3");
    ln::Analytics::SetSink(std::move(old));
}

TEST(AnalyticsTest, FileSinkWritesOneJsonObjectALine) {
    const auto path = (std::filesystem::temp_directory_path() / "ln-analytics-test.jsonl").string();
    std::filesystem::remove(path);
    {
        // The inner scope ends the sink's life before the file is read back.
        ln::FileAnalyticsSink sink;
        std::string err;
        ASSERT_TRUE(sink.Open(path, err)) << err;
        sink.LogEvent("Kill_Count", {{"Kill_Count", "Chem"}});
        // The quotes inside the value must be escaped, or the line would not parse as JSON below.
        sink.LogEvent("Place_Player_Died", {{"Level", "Truc3"}, {"Reason", "Lua \"fire\""}});
    }
    std::ifstream f(path);
    std::string line;
    std::vector<nlohmann::json> lines;
    while (std::getline(f, line)) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["params"]["Reason"], "Lua \"fire\"");
    std::filesystem::remove(path);
}

}  // namespace
