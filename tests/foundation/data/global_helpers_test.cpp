/*
 * Pins how large amounts are shortened for display and how percentage chances behave. Thousands
 * are rounded to one decimal while larger units are cut, so expected texts differ in kind on
 * either side of a million. The fitting variant takes a predicate that says whether a text fits.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/data/global.h"
#include "platform/core/big_int.h"

namespace {

TEST(GlobalHelpers, AmountsShortenWithTruncatedLargeUnitsAndRoundedThousands) {
    // zz, the last unit, is 10^2040.
    const std::string pastTheLastUnit = "1234" + std::string(2040, '0');
    // For example, 1260 is 1.26 thousand and rounds up to 1.3K, while 1299999 is cut to 1.2M.
    // 999999 rounds to 1000.0K and does not move on to M.
    struct Case {
        std::string value;
        const char* format;
        const char* text;
    } cases[] = {
        {"999", "", "999"},
        {"1000", "", "1.0K"},
        {"1260", "", "1.3K"},
        {"1240", "", "1.2K"},
        {"999999", "", "1000.0K"},
        {"1000000", "", "1.0M"},
        {"1299999", "", "1.2M"},
        {"12345678", "", "12.3M"},
        {"-5000", "", "-5000"},
        {"999", "N0", "999"},
        // The whole part never reaches a thousand: the next unit takes over, grouped or not.
        {"999999999", "N0", "999.9M"},
        {"1000000000", "N0", "1.0B"},
        {"1234567890", "N0", "1.2B"},
        {"1000000000000", "", "1.0T"},
        {"1000000000000000", "N0", "1.0aa"},
        {"123456789012345678901234567890", "", "123.4ae"},
        // Past the last unit the whole part grows, grouped when asked.
        {pastTheLastUnit, "N0", "1,234.0zz"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Global::ConvertSIPrefixes(*engine::BigInt::Parse(c.value), c.format), c.text) << c.value;
}

TEST(GlobalHelpers, AShortAmountDropsItsTenthsOnlyWhenItWouldNotFit) {
    auto five = [](std::string_view text) { return text.size() <= 5; };
    // 16.6K is exactly five characters and keeps its tenth; 1000.0K is seven, so it becomes 1000K.
    const std::pair<const char*, const char*> cases[] = {
        {"999", "999"},
        {"16600", "16.6K"},
        {"999999", "1000K"},
        {"999999999", "999M"},
        {"12345678901", "12.3B"},
        {"987654321098765432109", "987ab"},
        {"12345678901234567", "12aa"},
        {"-123456", "-123,456"},  // nothing to drop
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(Global::ConvertSIPrefixesToFit(*engine::BigInt::Parse(value), "N0", five), text) << value;
}

TEST(GlobalHelpers, ChancesUseTheGameRandomSource) {
    Global::SeedRandom(7);
    int hits = 0;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_TRUE(Global::IsSuccessPer(100));
        hits += Global::IsSuccessPer(25) ? 1 : 0;
    }
    // A 25 percent chance over 2000 draws averages 500 hits, so 100 either way is a wide margin.
    EXPECT_GT(hits, 400);
    EXPECT_LT(hits, 600);
    EXPECT_FALSE(Global::IsSuccessPer(-1));
}

}  // namespace
