// The calendar clock: the device's UTC time by default, a set time for tests that moves only when
// told to (forward and back), and the device's time again afterwards.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Clock.h"

namespace {

double SystemNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { ln::Clock::UseSystem(); }
};

TEST_F(ClockTest, FollowsTheDevicesUtcClockUntilSet) {
    ASSERT_FALSE(ln::Clock::isSet());
    const double before = SystemNow();
    const double now = ln::Clock::UtcNow();
    const double after = SystemNow();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
    // Seconds since 1970, not milliseconds or a monotonic count: some time after 2020.
    EXPECT_GT(now, 1.577e9);
    EXPECT_LT(now, 1.0e10);
}

TEST_F(ClockTest, ASetTimeStandsStillAndMovesOnlyWhenAdvancedEitherWay) {
    ln::Clock::Set(1000.25);
    EXPECT_TRUE(ln::Clock::isSet());
    EXPECT_DOUBLE_EQ(ln::Clock::UtcNow(), 1000.25);
    EXPECT_DOUBLE_EQ(ln::Clock::UtcNow(), 1000.25);
    ln::Clock::Advance(300.0);
    EXPECT_DOUBLE_EQ(ln::Clock::UtcNow(), 1300.25);
    ln::Clock::Advance(-5000.0);  // the device's clock put back
    EXPECT_DOUBLE_EQ(ln::Clock::UtcNow(), -3699.75);
    ln::Clock::Set(42.0);
    EXPECT_DOUBLE_EQ(ln::Clock::UtcNow(), 42.0);
}

TEST_F(ClockTest, AdvancingAnUnsetClockStartsFromTheDevicesTimeAndUseSystemGivesItBack) {
    const double before = SystemNow();
    ln::Clock::Advance(3600.0);
    const double set = ln::Clock::UtcNow();
    const double afterSet = SystemNow();
    EXPECT_TRUE(ln::Clock::isSet());
    EXPECT_GE(set, before + 3600.0);
    EXPECT_LE(set, afterSet + 3600.0);
    ln::Clock::UseSystem();
    const double back = ln::Clock::UtcNow();
    const double afterBack = SystemNow();
    EXPECT_FALSE(ln::Clock::isSet());
    EXPECT_GE(back, before);
    EXPECT_LE(back, afterBack);
}

}  // namespace
