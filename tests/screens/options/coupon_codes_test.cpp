/*
 * Tests how coupon text becomes currency entries and how these reach the wallet. The text is split
 * at commas, and an entry at underscores into four parts, of which the third is the currency
 * number and the fourth the amount. A malformed entry is dropped without spoiling its neighbours.
 * Crediting parses the same text, offers the entries to the wallet and returns those it accepted.
 */
#include "screens/options/coupon_codes.h"

#include "economy/economy_fixture.h"

namespace {

using coupon::Entry;

TEST(CouponCodes, OnlyWellFormedEntriesAreUsed) {
    struct Case {
        const char* text;
        std::vector<Entry> entries;
    };
    // Currency numbers 1 to 6 count, so 0 and 7 are dropped. Amounts are signed 64-bit values: -3
    // still parses, and turning it down is left to the wallet.
    const Case cases[] = {
        {"kelvandrino_a_1_500,kelvandrino_b_1_250", {{MoneyType::Gold, 500}, {MoneyType::Gold, 250}}},
        {"kelvandrino_x_6_-3", {{MoneyType::Divine, -3}}},
        {"kelvandrino_x_2_9223372036854775807", {{MoneyType::Ruby, INT64_MAX}}},
        {"", {}},
        {",,kelvandrino_x_3_7,", {{MoneyType::Crystal, 7}}},
        {"kelvandrino_x_1_5_extra", {}},               // five parts
        {"Kelvandrino_x_1_5", {}},                     // the product word in another case
        {"kelvandrino_x_7_5", {}},                     // no such currency
        {"kelvandrino_x_0_5", {}},                     // no currency
        {"kelvandrino_x_1_5x", {}},                    // not a whole number
        {"kelvandrino_x_1_ 5", {}},                    // no trimming
        {"kelvandrino_x_+1_5", {}},                    // a sign is not part of a currency number
        {"kelvandrino_x_1_99999999999999999999", {}},  // does not fit
        {"kelvandrino_x_1_", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(coupon::ParseItemCodes(c.text), c.entries) << c.text;
}

struct CouponCredit : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        for (int t = 1; t <= kMoneyTypeCount; ++t)
            DataManager::inven.money.emplace(MoneyType(t), Money(MoneyType(t)));
    }
};

TEST_F(CouponCredit, EachEntryIsCreditedAndOnlyWhatTheWalletTookIsListed) {
    // With 10 held and -50 asked for, the entry is refused whole: the balance stays 10 instead of
    // dropping to 0 or -40.
    DataManager::inven.GetMoney(MoneyType::Ruby).Set(10);
    RewardList credited = coupon::Credit("kelvandrino_a_1_500,kelvandrino_b_2_-50,kelvandrino_c_1_250,junk");
    // The two gold entries stay separate in the list although the balance adds them up to 750.
    EXPECT_EQ(credited, (RewardList{{MoneyType::Gold, 500}, {MoneyType::Gold, 250}}));
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Gold).Get(), 750);
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Ruby).Get(), 10);
    EXPECT_EQ(DataManager::LOADDATA(MoneyKey(MoneyType::Gold), "", false), "750");
}

}  // namespace
