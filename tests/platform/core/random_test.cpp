/*
 * Checks the generator for repeatability and its ranges for their bounds and spread; fixed seeds
 * make every run draw the same numbers.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <map>

namespace engine {
namespace {

TEST(Random, TheSameSeedReplaysTheSameRun) {
    Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint64_t va = a.NextU64();
        EXPECT_EQ(va, b.NextU64());
        differs |= va != c.NextU64();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, WholeRangesExcludeTheirUpperEndAndCoverTheRest) {
    Random r(1);
    std::map<int, int> seen;
    for (int i = 0; i < 10000; ++i)
        ++seen[r.Range(-2, 3)];
    // Asserted first, because begin and rbegin below need a filled map.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen.begin()->first, -2);
    EXPECT_EQ(seen.rbegin()->first, 2);
    // 10000 draws over five values average 2000 each, with a standard deviation of about 40, so
    // 250 leaves ample room.
    for (auto [value, count] : seen)
        EXPECT_NEAR(count, 2000, 250) << value;
    // An empty or reversed range returns its lower argument.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 1), 5);
    // This width, 2^64 - 1, does not fit in int64.
    const int64_t lo = INT64_MIN, hi = INT64_MAX;
    for (int i = 0; i < 1000; ++i) {
        int64_t v = r.Range(lo, hi);
        EXPECT_LT(v, hi);
    }
}

TEST(Random, FloatRangesStayWithinBothEnds) {
    Random r(2);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        float v = r.Value01();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        float w = r.Range(0.98f, 1.02f);
        ASSERT_GE(w, 0.98f);
        ASSERT_LE(w, 1.02f);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

}  // namespace
}  // namespace engine
