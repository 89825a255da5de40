/*
 * Runs purchases against a small shop table under a clock the tests move at will, and checks
 * limits, cool-downs, prices and boosts. Each offer points to a goods row that says what is
 * granted, and Purchase reports its outcome through a callback that Buy turns into a return value.
 * Offers keep their counters and cool-down between purchases, so a test that is not about the
 * cool-down clears it before buying again.
 */
#include "economy/shop/shop.h"

#include "economy/achieve/achieve.h"
#include "economy/economy_fixture.h"
#include "platform/core/date_time.h"

namespace {

using economy_test::Row;

/// A "Shop" row: id, shop type, package kind, goods, way of payment, price in gold, rebuy and daily count.
std::vector<std::string> ShopRow(int id, int shopType, int package, int goods, int buyType, int cost, bool rebuy,
                                 int daily, std::map<int, std::string> more = {}) {
    // Column 25 is the rebuy cool-down, 30 minutes for these offers, and column 12 the goods row
    // that the offer grants.
    std::map<int, std::string> cells = {{0, std::to_string(id)},
                                        {1, std::to_string(shopType)},
                                        {2, std::to_string(package)},
                                        {4, ""},
                                        {6, ""},
                                        {12, std::to_string(goods)},
                                        {19, std::to_string(buyType)},
                                        {20, ""},
                                        {21, "1"},
                                        {22, std::to_string(cost)},
                                        {24, rebuy ? "1" : "0"},
                                        {25, "30"},
                                        {26, std::to_string(daily)},
                                        {27, ""},
                                        {29, ""},
                                        {31, ""},
                                        {32, ""},
                                        {33, ""},
                                        {34, ""}};
    // Applied after the defaults, so a cell given by the caller wins over a default for the same
    // column.
    for (auto& [c, v] : more)
        cells[c] = v;
    return Row(37, cells);
}

// The first is a shop type and the others are ways of payment. They go into different columns, so
// the two values of 3 do not clash.
constexpr int kNormal = 3, kMoneyBuy = 3, kDailyFree = 6, kFree = 5;

struct Shopping : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        SetNow(engine::DateTime(2026, 4, 1, 22, 0));
        std::vector<std::vector<std::string>> rows = {
            ShopRow(1, kNormal, 0, 1, kMoneyBuy, 100, true, 3),          // 100 rubies, three a day
            ShopRow(2, kNormal, 0, 1, kDailyFree, 50, true, 0),          // free once a day, else 50 gold
            ShopRow(3, kNormal, 0, 1, kFree, 0, false, 0, {{23, "1"}}),  // once, with the stage bonus
            ShopRow(4, kNormal, 0, 2, kFree, 0, true, 0),                // an experience boost of 30 minutes
        };
        for (int id = 100; rows.size() < 158; ++id)
            rows.push_back(ShopRow(id, kNormal, 0, 0, kFree, 0, true, 0));
        WriteTable("Shop", rows);
        // Goods 1 grants 100 rubies and goods 2 is the experience boost.
        std::vector<std::vector<std::string>> goods = {{"1", "4", "", "0", "2", "0", "100", ""},
                                                       {"2", "13", "", "0", "0", "0", "0", ""}};
        for (int id = 100; goods.size() < 401; ++id)
            goods.push_back({std::to_string(id), "0", "", "0", "0", "0", "0", ""});
        WriteTable("Goods", goods);
        for (MoneyType t : {MoneyType::Gold, MoneyType::Ruby})
            DataManager::inven.money.emplace(t, Money(t));
        DataManager::inven.GetMoney(MoneyType::Gold).Set(1000);
        DataManager::shop.LoadData();
    }
    // Shifts the wall clock by the distance to the wanted time, so it can go back as well as
    // forward.
    void SetNow(const engine::DateTime& t) { clock.ShiftWallClock(t.LocalSeconds() - clock.LocalSeconds()); }
    // Relies on Purchase calling back before it returns, exactly once; a missing or repeated
    // report fails the test.
    PurchaseResult Buy(int id) {
        PurchaseResult result = PurchaseResult::None;
        int reports = 0;
        DataManager::shop.FindShopData(id)->Purchase([&](PurchaseResult r) {
            result = r;
            ++reports;
        });
        EXPECT_EQ(reports, 1);
        return result;
    }
    int64_t Gold() { return DataManager::inven.GetMoney(MoneyType::Gold).Get().ToInt64Saturated(); }
    int64_t Rubies() { return DataManager::inven.GetMoney(MoneyType::Ruby).Get().ToInt64Saturated(); }
};

TEST_F(Shopping, ADailyLimitHoldsUntilMidnight) {
    ShopData& offer = *DataManager::shop.FindShopData(1);
    for (int i = 0; i < 3; ++i) {
        offer.cooltime.clear();  // the rebuy cool-down is not what this tests
        EXPECT_EQ(Buy(1), PurchaseResult::Success) << i;
    }
    offer.cooltime.clear();
    EXPECT_EQ(Buy(1), PurchaseResult::Fail);
    EXPECT_EQ(Gold(), 1000 - 300);
    EXPECT_EQ(Rubies(), 300);
    // Tried while the counter is still full: a day counts as new only when it is later than the
    // stored one, so setting the clock back gains nothing.
    SetNow(engine::DateTime(2026, 3, 20, 12, 0));  // the clock set back opens no new day
    offer.cooltime.clear();
    EXPECT_EQ(Buy(1), PurchaseResult::Fail);
    SetNow(engine::DateTime(2026, 4, 2, 0, 0, 1));
    EXPECT_EQ(Buy(1), PurchaseResult::Success);
    // A day that cannot be read counts as passed.
    offer.purchase_num = 3;
    offer.cooltime.clear();
    // No such day exists. With the counter put back to its limit of 3, only a reset of the day can
    // let this purchase through.
    offer.daily_cooltime = "32/13/2026";
    EXPECT_EQ(Buy(1), PurchaseResult::Success);
}

TEST_F(Shopping, ARebuyCoolDownHoldsAcrossMidnightAndWithTheClockSetBack) {
    SetNow(engine::DateTime(2026, 4, 1, 23, 45));
    EXPECT_EQ(Buy(1), PurchaseResult::Success);
    // The cool-down runs from 23:45 to 00:15. The new day resets the daily count but must leave
    // the cool-down alone.
    SetNow(engine::DateTime(2026, 4, 2, 0, 10));  // a new day, but 25 of the 30 minutes
    EXPECT_EQ(Buy(1), PurchaseResult::Fail);
    SetNow(engine::DateTime(2026, 4, 1, 12, 0));
    EXPECT_EQ(Buy(1), PurchaseResult::Fail);
    // The end itself is already free: exactly 30 minutes after the purchase the offer can be
    // bought again.
    SetNow(engine::DateTime(2026, 4, 2, 0, 15));
    EXPECT_EQ(Buy(1), PurchaseResult::Success);
    EXPECT_EQ(Rubies(), 200);
}

TEST_F(Shopping, TheFirstDailyFreePurchaseOfADayCostsNothing) {
    EXPECT_EQ(Buy(2), PurchaseResult::Success);
    EXPECT_EQ(Gold(), 1000);
    // Without this the cool-down would refuse the second purchase before its price of 50 gold came
    // into play.
    DataManager::shop.FindShopData(2)->cooltime.clear();
    EXPECT_EQ(Buy(2), PurchaseResult::Success);
    EXPECT_EQ(Gold(), 950);
}

TEST_F(Shopping, AOneTimeOfferGrantsOnceWithTheStageBonus) {
    DataManager::achieve.highStage = 250;
    EXPECT_EQ(Buy(3), PurchaseResult::Success);
    // The goods give 100 rubies, and the high stage of 250 adds 250.
    EXPECT_EQ(Rubies(), 350);
    EXPECT_EQ(Buy(3), PurchaseResult::Fail);
    // Grants directly, past the checks in Purchase. The balance must not move, so the grant itself
    // has to refuse a one-time offer already taken.
    DataManager::shop.FindShopData(3)->SuccessPurchase(true);
    EXPECT_EQ(Rubies(), 350);
}

TEST_F(Shopping, ExperienceBoostsExtendFromTheirEnd) {
    Shop& shop = DataManager::shop;
    shop.AddExpBoost(30, false);
    // Ten minutes into the first boost, which ends at 22:30. The second adds its 30 minutes to
    // that end, giving 23:00 rather than 22:40, and the differing flags still share one end time.
    SetNow(engine::DateTime(2026, 4, 1, 22, 10));
    shop.AddExpBoost(30, true);
    EXPECT_EQ(shop.boost_exp_save, "2026-04-01 23:00:00");
    EXPECT_TRUE(shop.CheckExpBoost(false));
    SetNow(engine::DateTime(2026, 4, 1, 23, 0, 1));
    // Finding the boost over also clears the stored end, as the next line checks.
    EXPECT_FALSE(shop.CheckExpBoost(true));
    EXPECT_TRUE(shop.boost_exp_save.empty());
}

TEST_F(Shopping, CountersComeBackAfterARestart) {
    EXPECT_EQ(Buy(3), PurchaseResult::Success);
    DataManager::shop.SaveData();
    Shop again;
    // A fresh shop drops everything held in memory, so the count can only come from what SaveData
    // stored. It must therefore be saved before this line.
    DataManager::shop = Shop();
    DataManager::shop.LoadData();
    EXPECT_EQ(DataManager::shop.FindShopData(3)->purchase_num, 1);
    EXPECT_FALSE(DataManager::shop.FindShopData(3)->isPurchaseAble());
}

}  // namespace
