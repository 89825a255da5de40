/*
 * Pins down rounding and saturating arithmetic at ties and at the limits of the integer types.
 */
#include "platform/core/numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A tie goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Zero compares equal whatever
// its sign.
TEST(Numbers, RoundsHalvesToEven) {
    struct Case {
        double in, out;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5001, 3}, {0.5, 0}, {1.5, 2}, {-0.5, -0}};
    for (auto c : cases)
        EXPECT_EQ(engine::RoundHalfEven(c.in), c.out) << c.in;
}

// Out-of-range values stop at the nearer limit and NaN becomes 0.
TEST(Numbers, ConversionsSaturate) {
    EXPECT_EQ(engine::SaturateCast<int32_t>(1e20), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(engine::SaturateCast<int32_t>(-1e20), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(engine::SaturateCast<int32_t>(std::nan("")), 0);
    EXPECT_EQ(engine::Truncate<int>(-2.7), -2);
    EXPECT_EQ(engine::RoundToInt<int64_t>(7.5), 8);
    EXPECT_EQ(engine::SaturatingAdd(std::numeric_limits<int64_t>::max(), 5), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(engine::SaturatingMul(-4, std::numeric_limits<int64_t>::max()), std::numeric_limits<int64_t>::min());
}

}  // namespace
