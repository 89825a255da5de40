#include <gtest/gtest.h>

#include "foundation/data/global.h"
#include "platform/core/big_int.h"

namespace {

TEST(GlobalHelpers, AmountsShortenWithTruncatedMillionsAndRoundedThousands) {
    struct Case {
        int64_t value;
        const char* format;
        const char* text;
    } cases[] = {
        {999, "", "999"},        {1000, "", "1.0K"},
        {1260, "", "1.3K"},      {1240, "", "1.2K"},
        {999999, "", "1000.0K"}, {1000000, "", "1.0M"},
        {1299999, "", "1.2M"},   {12345678, "", "12.3M"},
        {-5000, "", "-5000"},    {1234567890, "N0", "1,234.5M"},
        {999, "N0", "999"},
    };
    for (auto c : cases)
        EXPECT_EQ(Global::ConvertSIPrefixes(engine::BigInt(c.value), c.format), c.text) << c.value;
    auto huge = engine::BigInt::Parse("123456789012345678901234567890");
    EXPECT_EQ(Global::ConvertSIPrefixes(*huge), "123456789012345678901234.5M");
}

TEST(GlobalHelpers, ChancesUseTheGameRandomSource) {
    Global::SeedRandom(7);
    int hits = 0;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_TRUE(Global::IsSuccessPer(100));
        hits += Global::IsSuccessPer(25) ? 1 : 0;
    }
    EXPECT_GT(hits, 400);
    EXPECT_LT(hits, 600);
    EXPECT_FALSE(Global::IsSuccessPer(-1));
}

}  // namespace
