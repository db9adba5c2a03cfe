// The analytics catalogue as the game sends it: every event of the level run, the ninja, the
// rewarded videos, the boot scene and the checkpoint trackers carries its versioned name (at
// version 2.0.15: level_started_2015 ...) and its one parameter of that name; a death sends its
// three events; a tracker reports once per install; the boot scene turns collection on.
#include <algorithm>
#include <string>

#include "engine/core/AppInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Message.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/services/Analytics.h"
#include "game/GameTest.h"
#include "game/player/NinjaMovementScript.h"
#include "game/weapons/FiTieu.h"
#include "game/services/AdCreator.h"
#include "game/services/AnalyticsEvents.h"

namespace {

namespace ae = game::AnalyticsEvents;

class AnalyticsCatalogueTest : public lntest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ln::AppInfo::SetVersion("2.0.15");
    }
    // The level frame with the real ninja, and a checkpoint tracker named "Cave" at x 12.
    void LoadLevel(const std::string& name) {
        LoadFrame(name, {{"nextLevel", "Truc5"}}, 5.0f, "Ninja",
                  nlohmann::json::array({{{"prefab", "LevelPointTracker"}, {"name", "Cave"}, {"transform", {{"position", {12, 2}}}}}}));
    }
    static game::NinjaMovementScript& Ninja() { return *ln::GameObject::FindWithTag("Player")->GetComponent<game::NinjaMovementScript>(); }
    static void MoveNinja(float x) {
        ln::GameObject::FindWithTag("Player")->transform().SetPosition({x, 2.7f, 0});
    }
    // The only event of that name, with its parameters.
    ln::AnalyticsParams Only(const std::string& name) const {
        const auto e = Events(name);
        EXPECT_EQ(e.size(), 1u) << name;
        return e.empty() ? ln::AnalyticsParams{} : e[0].params;
    }
};

TEST_F(AnalyticsCatalogueTest, EveryEventCarriesItsVersionedNameAndItsParameter) {
    ln::Prefs::SetInt("Life", 1);
    LoadLevel("Truc4");
    game::MainEventsLog& run = Controller();
    run.XemXongVideoThemKimCuong();           // the in-level diamond video
    Ninja().NinjaBiBan();                      // the last life
    run.HetMang();                             // out of lives
    run.XemXongVideoHoiSinh();                 // the revival video
    run.Finish(0);

    struct Case {
        std::string name;
        std::string value;
    };
    for (const Case& c : {Case{"level_started_2015", "Truc4"}, Case{"AdsDiamond_2015", "Truc4"}, Case{"PlayerDied_2015", "Truc4"},
                          Case{"GameOver_2015", "Truc4"}, Case{"Ads_Revival_2015", "Truc4"}, Case{"level_finished_2015", "Truc4"}})
        EXPECT_EQ(Only(c.name), (ln::AnalyticsParams{{c.name, c.value}})) << c.name;

    // The application quitting with the level open.
    ln::Destroy(&Controller().gameObject());
    Frames(1);
    EXPECT_EQ(Only("PlayerQuit_2015"), (ln::AnalyticsParams{{"PlayerQuit_2015", "Truc4"}}));

    // The lobby's free-diamond video names the same event with the value "true".
    Load("Lobby");
    analytics_->events.clear();
    game::AdCreator* ads = game::AdCreator::Instance();
    ASSERT_NE(ads, nullptr);
    ads->lv = 0;
    ads->OnUserEarnedRewardEvent();
    EXPECT_EQ(Only("AdsDiamond_2015"), (ln::AnalyticsParams{{"AdsDiamond_2015", "true"}}));

    // The first launch reports the version itself, not versioned.
    Load("Boot");
    Seconds(5.1);
    EXPECT_EQ(Only("Version"), (ln::AnalyticsParams{{"Version", "2.0.15"}}));

    // The shops' events (sent by the shops) follow the same rule.
    EXPECT_EQ(ae::Versioned(ae::kShopFiTieu), "ShopFiTieu_2015");
    EXPECT_EQ(ae::Versioned(ae::kShopHero), "ShopHero_2015");
    EXPECT_EQ(ae::Versioned(ae::kPointLevel), "PointLevel_2015");
}

TEST_F(AnalyticsCatalogueTest, ADeathSendsThreeEvents) {
    LoadLevel("Truc4");
    analytics_->events.clear();
    MoveNinja(7.25f);
    Ninja().NinjaBiBan();
    ASSERT_EQ(analytics_->events.size(), 3u);
    const auto& e = analytics_->events;
    EXPECT_EQ(e[0].name, "Place_Player_Died");
    EXPECT_EQ(e[1].name, "Kill_Count");
    EXPECT_EQ(e[2].name, "PlayerDied_2015");
    ASSERT_EQ(e[0].params.size(), 4u);
    EXPECT_EQ(e[0].params[0], (std::pair<std::string, std::string>{"Level", "Truc4"}));
    EXPECT_EQ(e[0].params[1].first, "Position");
    EXPECT_EQ(e[0].params[1].second.rfind("(7.25, 2.70", 0), 0u) << e[0].params[1].second;
    EXPECT_EQ(e[0].params[2], (std::pair<std::string, std::string>{"Reason", "Ban"}));
    EXPECT_EQ(e[0].params[3].second, "Truc4 -- " + e[0].params[1].second + " -- Ban");
    EXPECT_EQ(e[1].params, (ln::AnalyticsParams{{"Kill_Count", "Ban"}}));
    EXPECT_EQ(e[2].params, (ln::AnalyticsParams{{"PlayerDied_2015", "Truc4"}}));
}

TEST_F(AnalyticsCatalogueTest, ATrackerReportsTheFirstEntryOncePerInstall) {
    LoadLevel("Truc4");
    Seconds(0.2);
    EXPECT_TRUE(Events("PointLevel_2015").empty());
    ln::Log::Capture log;
    MoveNinja(12.0f);
    Frames(3);
    EXPECT_EQ(Only("PointLevel_2015"), (ln::AnalyticsParams{{"PointLevel_2015", "Truc4_Cave"}}));
    EXPECT_EQ(ln::Prefs::GetInt("Truc4_Cave"), 1);
    EXPECT_TRUE(ln::Prefs::store().dirty());  // written without a flush: saved with the next save
    EXPECT_TRUE(log.Contains("PointLevel_2015: Truc4_Cave"));
    // Out and in again in the same run: nothing more.
    MoveNinja(5.0f);
    Frames(3);
    MoveNinja(12.0f);
    Frames(3);
    EXPECT_EQ(Events("PointLevel_2015").size(), 1u);
    // A later run of the level: nothing either; another level's tracker of the same name reports.
    ln::Prefs::Save();
    LoadLevel("Truc4");
    MoveNinja(12.0f);
    Frames(3);
    EXPECT_EQ(Events("PointLevel_2015").size(), 1u);
    LoadLevel("Truc5");
    MoveNinja(12.0f);
    Frames(3);
    ASSERT_EQ(Events("PointLevel_2015").size(), 2u);
    EXPECT_EQ(Events("PointLevel_2015")[1].params, (ln::AnalyticsParams{{"PointLevel_2015", "Truc5_Cave"}}));
}

TEST_F(AnalyticsCatalogueTest, ShurikensFlyThroughATracker) {
    LoadLevel("Truc4");
    // The probe of a thrown shuriken (a pooled star's own mask) across the zone at x 12.
    const game::FiTieu* star = ln::GameObject::FindObjectOfType<game::FiTieu>(true);
    ASSERT_NE(star, nullptr);
    const ln::RaycastHit2D hit = ln::Physics2D::Raycast({9.0f, 3.0f}, {1.0f, 0.0f}, 6.0f, star->layer);
    EXPECT_FALSE(hit) << "the shuriken stops on " << (hit ? hit.collider->gameObject().name : "");
}

TEST_F(AnalyticsCatalogueTest, TheBootSceneTurnsCollectionOn) {
    ln::Analytics::SetAnalyticsCollectionEnabled(false);
    ln::Log::Capture log;
    Load("Boot");
    EXPECT_TRUE(ln::Analytics::collectionEnabled());
    EXPECT_TRUE(log.Contains("Analytics initialised"));
}

}  // namespace
