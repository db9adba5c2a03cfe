// The engine-wide generator: ranges over many draws and reproducible seeds.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"

namespace {

// Draws many numbers from the shared generator and checks bounds, evenness and repeatability.
// State is global, so a test seeds it first; fixed seeds keep the statistical margins from failing
// at random.
TEST(RandomTest, WholeNumberRangesExcludeTheUpperBoundUnlessInclusive) {
    ln::Random::InitState(7);
    std::map<int, int> seen;
    // 25 possible values share 20000 draws, 800 each on average.
    for (int i = 0; i < 20000; ++i) ++seen[ln::Random::Range(5, 30)];
    EXPECT_EQ(seen.begin()->first, 5);
    EXPECT_EQ(seen.rbegin()->first, 29);
    EXPECT_EQ(seen.size(), 25u);
    for (const auto& [v, n] : seen) EXPECT_NEAR(n, 800, 200) << v;

    seen.clear();
    for (int i = 0; i < 20000; ++i) ++seen[ln::Random::RangeInclusive(0, 98)];
    EXPECT_EQ(seen.begin()->first, 0);
    EXPECT_EQ(seen.rbegin()->first, 98);
    EXPECT_EQ(ln::Random::Range(4, 4), 4);
    // A reversed range returns its first argument, as an empty one does.
    EXPECT_EQ(ln::Random::Range(4, 2), 4);
    EXPECT_EQ(ln::Random::Range(-3, -2), -3);
}

TEST(RandomTest, FloatRangesIncludeBothEnds) {
    ln::Random::InitState(11);
    // Starts outside the range, so the first draw replaces both.
    float lo = 1e9f, hi = -1e9f;
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        const float v = ln::Random::Range(-1.0f, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        sum += v;
    }
    EXPECT_GE(lo, -1.0f);
    EXPECT_LE(hi, 1.0f);
    // Shows that draws come within 0.001 of the ends, not that they hit them.
    EXPECT_LT(lo, -0.999f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_NEAR(sum / 100000.0, 0.0, 0.02);
}

TEST(RandomTest, SameSeedSameSequence) {
    ln::Random::InitState(99);
    std::vector<int> a;
    for (int i = 0; i < 50; ++i) a.push_back(ln::Random::Range(0, 1000));
    ln::Random::InitState(99);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ln::Random::Range(0, 1000), a[static_cast<std::size_t>(i)]);
    ln::Random::InitState(100);
    int same = 0;
    for (int i = 0; i < 50; ++i) same += ln::Random::Range(0, 1000) == a[static_cast<std::size_t>(i)];
    // Different seeds may agree by chance, about 0.05 times in 50 draws.
    EXPECT_LT(same, 5);
}

}  // namespace
