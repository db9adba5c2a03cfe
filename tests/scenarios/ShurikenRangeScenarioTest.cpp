// The shuriken test level played through the console, as a tester would: the ninja's throws taken
// from the pool in turn and a hit on a soldier; the in-level diamond pop-up, the local video watched
// to its end, the reward, its analytics event and the saved profile; a video closed early; and a
// video service set to fail.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameRun.h"

namespace {

using nlohmann::json;

// Each test plays one script through a single game run and only afterwards checks what came back,
// so nothing is asserted while the level is running. Replies are picked out by command name and
// ordinal, counted separately for each command: the second "get" of a script is number 1 however
// many "find" or "tap" lines stand between. Adding or moving a query in a script therefore shifts
// the numbers used in the checks below it.
class ShurikenRangeScenarioTest : public ::testing::Test {
protected:
    using Result = lntest::GameRun;  // lines: replies and events, in order

    // The seed is fixed so that repeated runs play alike, and the profile lies inside the test's
    // own scratch directory.
    Result RunScript(const std::string& script) {
        return lntest::RunGame(dir_.path(),
                               {.args = "--headless --seed 7 --profile-dir '" + dir_.profile().string() + "'", .script = script});
    }
    // The nth reply to a command.
    static json Reply(const Result& r, const std::string& cmd, int nth = 0) { return lntest::Reply(r.lines, cmd, nth); }
    // Picks by the "event" field and keeps the order of the run; command replies lack that field,
    // fall back to an empty string and are passed over.
    static std::vector<json> Events(const Result& r, const std::string& kind) {
        std::vector<json> out;
        for (const auto& j : r.lines)
            if (j.value("event", "") == kind) out.push_back(j);
        return out;
    }
    // The whole text must match, not just a part of it.
    static bool Logged(const Result& r, const std::string& text) {
        for (const auto& e : Events(r, "log"))
            if (e.value("text", "") == text) return true;
        return false;
    }

    // gtest builds a new fixture for each test, so no test shares this object with another. The
    // diamond totals expected below, 25 and 0, count on a profile that starts with none.
    lntest::ScratchDir dir_{"ln_ads_"};
};

TEST_F(ShurikenRangeScenarioTest, TheNinjasThrowsTakeThePoolsCopiesInTurnAndBleedTheSoldier) {
    // Events are on only around the first throw, so the sounds checked at the end belong to that
    // shuriken and not to the three later ones.
    const Result r = RunScript(
        "scene ShurikenRange\n"
        "wait 1.6\n"
        "get tag:Pool FiTieuPool.FiR\n"
        "events on\n"
        "tap throw\n"
        "wait 0.5\n"
        "events off\n"
        "get tag:Pool FiTieuPool.r\n"
        "tap throw\n"
        "wait 0.5\n"
        "tap throw\n"
        "wait 0.5\n"
        "get tag:Pool FiTieuPool.r\n"
        "tap throw\n"
        "wait 0.5\n"
        "get tag:Pool FiTieuPool.r\n"
        "get tag:Pool FiTieuPool.l\n");
    ASSERT_EQ(r.status, 0);
    const json copies = Reply(r, "get", 0)["value"];
    // Asserted, not just expected, because the counter values below make sense only with three
    // copies.
    ASSERT_EQ(copies.size(), 3u) << "three right-flying copies";
    EXPECT_EQ(Reply(r, "get", 1)["value"], 1);
    EXPECT_EQ(Reply(r, "get", 2)["value"], 3);
    // With three copies the counter reads 1 after one throw, 3 after three, and 1 again after the
    // fourth, not 4.
    EXPECT_EQ(Reply(r, "get", 3)["value"], 1) << "the fourth throw took the first copy again";
    EXPECT_EQ(Reply(r, "get", 4)["value"], 0) << "facing right the whole time";
    bool throwSound = false, blood = false;
    for (const auto& e : Events(r, "audio")) {
        const std::string clip = e.value("clip", "");
        throwSound = throwSound || clip.rfind("throw_", 0) == 0;
        // Both flags stay set once raised, so the two sounds may come in either order among other
        // audio.
        blood = blood || (e.value("source", "") == "Effect" && clip.rfind("hit_flesh_", 0) == 0);
    }
    EXPECT_TRUE(throwSound);
    EXPECT_TRUE(blood) << "the first shuriken hit the soldier ahead";
}

TEST_F(ShurikenRangeScenarioTest, TheDiamondVideoWatchedToItsEndAddsTwentyFiveDiamonds) {
    // The video lasts five seconds: the countdown is read at 2 s, the reward at 6 s, and the panel
    // is looked for again 3 s later, to give it time to close.
    const Result r = RunScript(
        "scene ShurikenRange\n"
        "wait 2\n"
        "call tag:MainEventLog ShowWatchAdsPopup\n"
        "events on\n"
        "tap Button_WatchAdDiamond\n"
        "wait 2\n"
        "find name:LocalVideoPanel\n"
        "get name:Countdown Text.text\n"
        "wait 4\n"
        "events off\n"
        "get tag:MainEventLog MainEventsLog.dM\n"
        "pref get DM\n"
        "find name:SkillWatchAdsPopup\n"
        "wait 3\n"
        "find name:LocalVideoPanel\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(Reply(r, "find", 0)["active"], true) << "the video plays over the level";
    EXPECT_EQ(Reply(r, "get", 0)["value"], "3") << "whole seconds left of five";
    EXPECT_EQ(Reply(r, "get", 1)["value"], 25);
    EXPECT_EQ(Reply(r, "pref")["value"], 25) << "saved in the profile";
    EXPECT_EQ(Reply(r, "find", 1)["active"], false) << "the pop-up closed";
    EXPECT_EQ(Reply(r, "find", 2)["active"], false) << "the finished video closed by itself";
    const auto analytics = Events(r, "analytics");
    // Stops the test before the first element is read from an empty list.
    ASSERT_EQ(analytics.size(), 1u);
    const std::string name = analytics[0]["name"];
    EXPECT_EQ(name.rfind("AdsDiamond_", 0), 0u);
    // The event's single parameter has the event's own name as its key and the level as its value;
    // the nested braces make a json object, not an array.
    EXPECT_EQ(analytics[0]["params"], json({{name, "ShurikenRange"}}));
    EXPECT_TRUE(Logged(r, "The user earned the reward."));
}

TEST_F(ShurikenRangeScenarioTest, AVideoClosedEarlyGrantsNothing) {
    // Closed 2 s into a five-second video; the 6 s wait then runs past its full length, so a
    // reward granted late would show up too.
    const Result r = RunScript(
        "scene ShurikenRange\n"
        "wait 2\n"
        "call tag:MainEventLog ShowWatchAdsPopup\n"
        "tap Button_WatchAdDiamond\n"
        "wait 2\n"
        "tap Button_CloseVideo\n"
        "wait 6\n"
        "get tag:MainEventLog MainEventsLog.dM\n"
        "find name:SkillWatchAdsPopup\n"
        "find name:LocalVideoPanel\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(Reply(r, "get")["value"], 0);
    EXPECT_EQ(Reply(r, "find", 0)["active"], true) << "the pop-up stays as it was";
    EXPECT_EQ(Reply(r, "find", 1)["active"], false);
}

TEST_F(ShurikenRangeScenarioTest, ARevivalVideoClosedEarlyLeavesTheBoardAndOneWatchedToTheEndRevives) {
    // Events stay on across both videos, so a revival wrongly reported for the first would make
    // the analytics count two.
    const Result r = RunScript(
        "scene ShurikenRange\n"
        "wait 2\n"
        "call tag:MainEventLog chuahoisinh\n"
        "events on\n"
        "tap Button_LiveVideo\n"
        "wait 2\n"
        "tap Button_CloseVideo\n"
        "wait 3\n"
        "find name:HoiSinhCanvas\n"
        "tap Button_LiveVideo\n"
        "wait 6\n"
        "events off\n"
        "find name:HoiSinhCanvas\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(Reply(r, "find", 0)["active"], true) << "closed early: the revival board stays open";
    EXPECT_EQ(Reply(r, "find", 1)["active"], false) << "watched to the end: revived";
    const auto analytics = Events(r, "analytics");
    ASSERT_EQ(analytics.size(), 1u) << "one revival, after the second video";
    EXPECT_EQ(analytics[0]["name"].get<std::string>().rfind("Ads_Revival_", 0), 0u);
    EXPECT_TRUE(Logged(r, "Rewarded ad closed"));
}

TEST_F(ShurikenRangeScenarioTest, AServiceThatFailsToLoadShowsTheNoVideoNotice) {
    // The failure mode is set before the level loads, so it is already in place when the level
    // asks for a video. The first notice is closed before the second request, so the second "find"
    // can't be seeing the old one.
    const Result r = RunScript(
        "pref set DevAdsMode string fail-load\n"
        "scene ShurikenRange\n"
        "events on\n"
        "wait 1\n"
        "events off\n"
        "find name:NotiNotVideo\n"
        "tap Button_CloseNotiNotVideo\n"
        "call tag:MainEventLog ShowWatchAdsPopup\n"
        "tap Button_WatchAdDiamond\n"
        "find name:NotiNotVideo\n"
        "find name:SkillWatchAdsPopup\n"
        "wait 7\n"
        "get tag:MainEventLog MainEventsLog.dM\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(Logged(r, "Rewarded failed to load: the local video was set to fail to load"));
    EXPECT_EQ(Reply(r, "find", 0)["active"], true);
    EXPECT_EQ(Reply(r, "find", 1)["active"], true) << "asked again: the notice again";
    EXPECT_EQ(Reply(r, "find", 2)["active"], true) << "the pop-up under it is left as it was";
    // Read after 7 s, longer than a whole video would take.
    EXPECT_EQ(Reply(r, "get")["value"], 0);
}

}  // namespace
