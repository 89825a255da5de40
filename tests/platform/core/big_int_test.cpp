/*
 * Exercises BigInt around the point where a value stops fitting in 64 bits and changes from its
 * inline to its wide form. Results too large for int64 are compared as decimal text, because no
 * built-in literal can hold them.
 */
#include "platform/core/big_int.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

// For literals known to be valid: the parse result is dereferenced unchecked, so text that Parse
// rejects must not be passed.
BigInt Big(const char* text) {
    return *BigInt::Parse(text);
}

// A sign and leading zeros are accepted but not kept, so "-0" reads back as "0". Spaces,
// exponents, fractions and hex are rejected rather than read up to the first bad character.
TEST(BigInt, ParseReadsSignedDecimalOnly) {
    struct Case {
        const char* text;
        const char* expected;  // null: rejected
    } cases[] = {
        {"0", "0"},
        {"010", "10"},
        {"-0", "0"},
        {"+42", "42"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"-000123456789012345678901234567890", "-123456789012345678901234567890"},
        {"0x10", nullptr},
        {"", nullptr},
        {"-", nullptr},
        {" 1", nullptr},
        {"1 ", nullptr},
        {"1e3", nullptr},
        {"1.5", nullptr},
        {"--1", nullptr},
    };
    for (const auto& c : cases) {
        auto v = BigInt::Parse(c.text);
        if (!c.expected) {
            EXPECT_FALSE(v) << c.text;
        } else {
            // ASSERT rather than EXPECT, because the next line dereferences the result.
            ASSERT_TRUE(v) << c.text;
            EXPECT_EQ(v->ToString(), c.expected) << c.text;
        }
    }
}

TEST(BigInt, ArithmeticCarriesPastSixtyFourBits) {
    const BigInt max = std::numeric_limits<int64_t>::max();
    const BigInt min = std::numeric_limits<int64_t>::min();
    EXPECT_EQ((max + 1).ToString(), "9223372036854775808");
    EXPECT_FALSE((max + 1).FitsInt64());
    EXPECT_TRUE((max + 1 - 1).FitsInt64());  // back in range, back to the inline form
    EXPECT_EQ((min - 1).ToString(), "-9223372036854775809");
    // The lowest int64 has no positive counterpart in 64 bits, so negating it or dividing it by -1
    // has to widen. The same division would overflow on plain int64, and so would its remainder.
    EXPECT_EQ((-min).ToString(), "9223372036854775808");
    EXPECT_EQ((min / -1).ToString(), "9223372036854775808");
    EXPECT_EQ(min % -1, 0);
    EXPECT_EQ((max * max).ToString(), "85070591730234615847396907784232501249");
    EXPECT_EQ(Big("85070591730234615847396907784232501249") / max, max);
    EXPECT_EQ(BigInt(std::numeric_limits<uint64_t>::max()).ToString(), "18446744073709551615");
}

// Same rule as C++ integers: -7 / 2 is -3 with remainder -1, so quotient * divisor + remainder
// gives the dividend back. The wide form has to agree, and a zero divisor throws in both forms.
TEST(BigInt, DivisionTruncatesAndRemainderFollowsTheDividend) {
    EXPECT_EQ(BigInt(7) / 2, 3);
    EXPECT_EQ(BigInt(-7) / 2, -3);
    EXPECT_EQ(BigInt(-7) % 2, -1);
    EXPECT_EQ(BigInt(7) % -2, 1);
    const BigInt huge = Big("-100000000000000000000000000007");
    EXPECT_EQ((huge % 10).ToString(), "-7");
    EXPECT_EQ((huge / Big("100000000000000000000")).ToString(), "-1000000000");
    EXPECT_THROW(BigInt(1) / 0, std::domain_error);
    EXPECT_THROW(huge % 0, std::domain_error);
}

// The wide values lie just outside what int64 can hold, so ordering has to take sign and size into
// account across both forms.
TEST(BigInt, ComparesAcrossTheInlineAndWideForms) {
    const BigInt hugePositive = Big("100000000000000000000");
    const BigInt hugeNegative = -hugePositive;
    EXPECT_LT(hugeNegative, std::numeric_limits<int64_t>::min());
    EXPECT_GT(hugePositive, std::numeric_limits<int64_t>::max());
    EXPECT_LT(hugeNegative, hugePositive);
    EXPECT_LT(hugePositive, hugePositive + 1);
    EXPECT_EQ(hugePositive, Big("100000000000000000000"));
    EXPECT_LT(BigInt(-1), BigInt(0));
    EXPECT_EQ(hugeNegative.Sign(), -1);
    EXPECT_EQ(hugeNegative.Abs(), hugePositive);
}

TEST(BigInt, ConversionsSaturate) {
    const BigInt huge = Big("100000000000000000000");
    EXPECT_EQ(huge.ToInt64Saturated(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ((-huge).ToInt64Saturated(), std::numeric_limits<int64_t>::min());
    EXPECT_DOUBLE_EQ(huge.ToDouble(), 1e20);
    // 10^400 is beyond the largest double, about 1.8e308; the conversion stops at that finite
    // maximum instead of giving infinity.
    BigInt enormous = 1;
    for (int i = 0; i < 400; ++i)
        enormous *= 10;
    EXPECT_EQ(enormous.ToDouble(), std::numeric_limits<double>::max());
    EXPECT_EQ((-enormous).ToDouble(), -std::numeric_limits<double>::max());
}

TEST(BigInt, FromDoubleTruncatesTowardsZero) {
    EXPECT_EQ(BigInt::FromDouble(2.9), 2);
    EXPECT_EQ(BigInt::FromDouble(-2.9), -2);
    EXPECT_EQ(BigInt::FromDouble(1e20).ToString(), "100000000000000000000");
    // -2^63 is still an int64 but +2^63 is one too large, so a range check that treats both ends
    // alike would fail one of these two lines. Both are exact as doubles.
    EXPECT_EQ(BigInt::FromDouble(-9223372036854775808.0).ToString(), "-9223372036854775808");
    EXPECT_EQ(BigInt::FromDouble(9223372036854775808.0).ToString(), "9223372036854775808");
    // NaN and infinity have no whole value to truncate to, so they throw instead of saturating.
    EXPECT_THROW(BigInt::FromDouble(std::numeric_limits<double>::quiet_NaN()), std::domain_error);
    EXPECT_THROW(BigInt::FromDouble(std::numeric_limits<double>::infinity()), std::domain_error);
}

}  // namespace
}  // namespace engine
