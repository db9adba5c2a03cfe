// The skill gauges and the diamond economy of the paid skills: the gates and their indicators,
// the charge, the diamond video, the disguise gauge that holds the shield and kill-all gauges,
// and the checkpoint charge bar.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"

namespace {

using game::MainEventsLog;

class SkillsTest : public lntest::GameTest {
protected:
    static float Fill(const char* image) { return Find(image)->GetComponent<ln::Image>()->fillAmount; }
};

TEST_F(SkillsTest, ThirtyFourDiamondsRefuseTheShieldUntilADiamondVideo) {
    ln::Prefs::SetInt("DM", 34);
    LoadFrame("Truc3");
    MainEventsLog& m = Controller();
    EXPECT_FALSE(m.CanUseShield());
    EXPECT_FALSE(m.CanUseKillAll());
    EXPECT_TRUE(m.CanUseCheckPoint());
    EXPECT_TRUE(Shown("SkillShieldRequire"));
    EXPECT_TRUE(Shown("SkillKillAllRequire"));
    EXPECT_FALSE(Shown("SkillCheckRequire"));

    // The ninja opens the video offer; the game stands while it is open.
    m.ShowWatchAdsPopup();
    EXPECT_TRUE(Shown("SkillWatchAdsPopup"));
    EXPECT_EQ(ln::Time::timeScale(), 0.0f);
    m.XemXongVideoThemKimCuong();
    EXPECT_EQ(m.run.dM, 59);
    EXPECT_EQ(ln::Prefs::GetInt("DM"), 59);
    EXPECT_FALSE(ln::Prefs::store().dirty());
    EXPECT_FALSE(Shown("SkillWatchAdsPopup"));
    EXPECT_EQ(ln::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Shown("SkillShieldRequire"));
    EXPECT_FALSE(Shown("SkillKillAllRequire"));
    EXPECT_FALSE(Shown("SkillCheckRequire"));
    EXPECT_TRUE(m.canUseSkillCheckPoint);
    ASSERT_EQ(Events("AdsDiamond_123").size(), 1u);
    EXPECT_EQ(Events("AdsDiamond_123")[0].params, (ln::AnalyticsParams{{"AdsDiamond_123", "Truc3"}}));
    Seconds(2.0);
    EXPECT_EQ(Find("DMText")->GetComponent<ln::Text>()->text, "59");
}

TEST_F(SkillsTest, ChargingAPaidSkillTakesItsPriceButNeverMoreThanTheWallet) {
    ln::Prefs::SetInt("DM", 60);
    LoadFrame("Truc3");
    MainEventsLog& m = Controller();
    m.TruPhi(35);
    EXPECT_EQ(m.run.dM, 25);
    EXPECT_FALSE(Shown("SkillShieldRequire") && Shown("SkillCheckRequire"));
    EXPECT_TRUE(Shown("SkillShieldRequire"));
    EXPECT_FALSE(Shown("SkillCheckRequire"));
    m.TruPhi(50);  // more than the wallet: nothing is taken
    EXPECT_EQ(m.run.dM, 25);
    EXPECT_EQ(ln::Prefs::GetInt("DM"), 60);  // stored at the next save point
    // A running skill's gate is not refreshed while it runs.
    m.ShieldUsingFill(3.0f);
    m.run.dM = 100;
    m.TruPhi(25);
    EXPECT_TRUE(Shown("SkillShieldRequire"));
    Seconds(3.1);
    EXPECT_FALSE(m.shieldGauge.running);
    EXPECT_FALSE(Shown("SkillShieldRequire"));  // refreshed when the shield ended
}

TEST_F(SkillsTest, TutorialSkillsAreFree) {
    LoadFrame("Truc1");
    MainEventsLog& m = Controller();
    EXPECT_EQ(m.run.dM, 0);
    EXPECT_TRUE(m.CanUseShield());
    EXPECT_TRUE(m.CanUseKillAll());
    EXPECT_TRUE(m.CanUseCheckPoint());
    EXPECT_FALSE(Shown("SkillShieldRequire"));
    m.TruPhi(35);
    EXPECT_EQ(m.run.dM, 0);
}

TEST_F(SkillsTest, GaugesFallFromFullToEmptyOnGameTime) {
    LoadFrame("Truc3");
    MainEventsLog& m = Controller();
    m.DashCoolDownFill(2.0f);
    m.FiCoolDownFill(1.0f);
    Seconds(0.5);
    EXPECT_NEAR(Fill("DashCoolDown"), 0.75f, 0.02f);
    EXPECT_NEAR(Fill("FiCoolDown"), 0.5f, 0.02f);
    // Paused, they stand.
    ln::Time::SetTimeScale(0.0f);
    Seconds(3.0);
    EXPECT_NEAR(Fill("DashCoolDown"), 0.75f, 0.02f);
    ln::Time::SetTimeScale(1.0f);
    Seconds(0.6);
    EXPECT_FALSE(m.fiGauge.running);
    EXPECT_FLOAT_EQ(Fill("FiCoolDown"), 0.0f);
    EXPECT_TRUE(m.dashGauge.running);
    Seconds(1.0);
    EXPECT_FALSE(m.dashGauge.running);
    EXPECT_FLOAT_EQ(Fill("DashCoolDown"), 0.0f);
}

TEST_F(SkillsTest, TheDisguiseGaugeHoldsTheShieldAndKillAllGauges) {
    LoadFrame("Truc3");
    MainEventsLog& m = Controller();
    // A shield that outlasts the disguise shows its true remaining fraction again afterwards.
    m.ShieldUsingFill(5.0f);
    m.KillAllUsingFill(2.0f);
    Seconds(0.5);
    const float shieldBefore = Fill("ShieldUsingTime");
    EXPECT_NEAR(shieldBefore, 0.9f, 0.02f);
    m.BienHinh(true);
    m.Trans2CoolDownFill(3.0f);
    EXPECT_FALSE(Shown("PlaySkillsCanvas"));
    EXPECT_TRUE(Shown("Trans2CoolDown"));
    Seconds(2.5);
    // Not redrawn, and the kill-all cannot end, although its time ran out.
    EXPECT_FLOAT_EQ(Fill("ShieldUsingTime"), shieldBefore);
    EXPECT_TRUE(m.killAllGauge.running);
    EXPECT_NEAR(Fill("Trans2CoolDown"), 1.0f / 6.0f, 0.02f);
    Seconds(0.6);
    // The disguise has run out: the kill-all ends at once, the shield shows what is left.
    EXPECT_FALSE(m.trans2Gauge.running);
    EXPECT_FALSE(m.killAllGauge.running);
    EXPECT_FLOAT_EQ(Fill("SkillKillAllUsingTime"), 0.0f);
    EXPECT_NEAR(Fill("ShieldUsingTime"), (5.0f - 3.6f) / 5.0f, 0.02f);
    m.BienHinh(false);
    EXPECT_TRUE(Shown("PlaySkillsCanvas"));
    EXPECT_FALSE(Shown("Trans2CoolDown"));
}

TEST_F(SkillsTest, TheCheckpointBarChargesOnlyWhenAffordable) {
    ln::Prefs::SetInt("DM", 10);
    LoadFrame("Truc3");
    MainEventsLog& m = Controller();
    m.FiGPress(1.0f);
    EXPECT_FALSE(m.fiGing);
    EXPECT_FALSE(Shown("fiGSlideBorder"));

    m.run.dM = 30;
    m.CanUseCheckPoint();
    m.FiGPress(1.0f);
    EXPECT_TRUE(Shown("fiGSlideBorder"));
    EXPECT_TRUE(Shown("fiGSlide1"));
    Seconds(0.5);
    EXPECT_NEAR(Fill("fiGSlide1"), 0.5f, 0.03f);
    EXPECT_NEAR(Fill("fiGSlide2"), 0.5f, 0.03f);
    // Released early: the bar goes and nothing is charged.
    m.FiGRelease();
    EXPECT_FALSE(Shown("fiGSlideBorder"));
    EXPECT_FALSE(m.fiGing);
    EXPECT_FLOAT_EQ(m.FiGAdd, 0.0f);
    EXPECT_EQ(m.run.dM, 30);
}

}  // namespace

namespace {

TEST_F(SkillsTest, TheDiamondVideoOfTheAdsServiceGrantsTwentyFiveDiamonds) {
    ln::Prefs::SetInt("DM", 34);
    LoadFrame("Truc3");
    MainEventsLog& m = Controller();
    Seconds(1.0);  // the first video loads
    ASSERT_TRUE(ln::RewardedVideo::local()->isLoaded());
    m.ShowWatchAdsPopup();
    m.ClickButtonWatchAdDiamondInSkill();
    Seconds(2.0);  // the video plays in real time while the game stands
    EXPECT_TRUE(ln::RewardedVideo::local()->isShowing());
    EXPECT_EQ(m.run.dM, 34);
    Seconds(3.5);
    EXPECT_EQ(m.run.dM, 59);
    EXPECT_FALSE(Shown("SkillWatchAdsPopup"));
    EXPECT_EQ(ln::Time::timeScale(), 1.0f);
    EXPECT_TRUE(m.CanUseShield());
}

TEST_F(SkillsTest, AVideoThatFailsToLoadOpensTheNoticeAndGrantsNothing) {
    ln::Prefs::SetInt("DM", 34);
    ln::Prefs::SetString("DevAdsMode", "fail-load");
    LoadFrame("Truc3");
    MainEventsLog& m = Controller();
    Seconds(1.0);
    m.ShowWatchAdsPopup();
    m.ClickButtonWatchAdDiamondInSkill();
    Seconds(6.0);
    EXPECT_EQ(m.run.dM, 34);
    EXPECT_TRUE(Shown("NotiNotVideo"));
}

}  // namespace

namespace {

// Each gauge's state is registered under the game's five names (image, flag, end time, period,
// last fraction): writing a name by the registry reaches that gauge and no other, and the level's
// own image is the one the name reads back.
TEST_F(SkillsTest, EachGaugesNamesReachItsOwnGauge) {
    LoadFrame("Truc3");
    MainEventsLog& m = Controller();
    struct Case {
        game::Gauge MainEventsLog::*gauge;
        const char *image, *flag, *end, *period, *fraction;
    };
    const Case cases[] = {
        {&MainEventsLog::dashGauge, "DashCoolDown", "isDashFill", "timeDashFill", "dtime", "colD"},
        {&MainEventsLog::fiGauge, "FiCoolDown", "isFiFill", "timeFiFill", "ftime", "colF"},
        {&MainEventsLog::transGauge, "TransCoolDown", "isTransFill", "timeTransFill", "ttime", "colT"},
        {&MainEventsLog::trans2Gauge, "Trans2CoolDown", "isTrans2Fill", "timeTrans2Fill", "t2time", "colT2"},
        {&MainEventsLog::shieldGauge, "ShieldUsingTime", "isUsingSkillShield", "timeShieldFill", "shieldTime", "colShield"},
        {&MainEventsLog::killAllGauge, "SkillKillAllUsingTime", "isUsingSkillKillAll", "timeKillAllFill", "killAllTime",
         "colKillAll"},
    };
    const ln::TypeInfo& type = MainEventsLog::StaticType();
    auto set = [&](const char* name, const ln::Json& v) {
        const ln::FieldInfo* f = type.FindField(name);
        ASSERT_NE(f, nullptr) << name;
        ln::FieldContext ctx;
        std::string err;
        EXPECT_TRUE(f->set(m, v, ctx, err)) << name << ": " << err;
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.flag);
        const float k = static_cast<float>(i + 1);
        set(c.flag, true);
        set(c.end, 10.0f * k);
        set(c.period, 2.0f * k);
        set(c.fraction, 0.1f * k);
        const game::Gauge& g = m.*c.gauge;
        EXPECT_TRUE(g.running);
        EXPECT_FLOAT_EQ(g.endTime, 10.0f * k);
        EXPECT_FLOAT_EQ(g.period, 2.0f * k);
        EXPECT_FLOAT_EQ(g.fraction, 0.1f * k);
        ASSERT_NE(g.image.get(), nullptr);
        EXPECT_EQ(&g.image->gameObject(), Find(c.image));
        EXPECT_EQ(type.FindField(c.period)->get(m), ln::Json(2.0f * k));
    }
}

}  // namespace
