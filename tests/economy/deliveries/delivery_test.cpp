/*
 * Checks the daily delivery quota and its reset on the live static objects, with a clock that the
 * tests move by hand. A test raises the owned goods with experience, hands them in through a table
 * row, then moves the time and calls CheckTime, which carries out a reset that is due. The goods
 * belong to the inventory and the counter to the delivery row, so both sides are read afterwards.
 */
#include "economy/deliveries/delivery.h"

#include "economy/economy_fixture.h"
#include "platform/core/date_time.h"

namespace {

using economy_test::ItemRow;

struct Deliveries : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        // Set after the base SetUp, which resets Global. The time of day is what counts: a
        // delivery at 23:00 on 1 March is due for reset at 05:00 on 2 March.
        Global::T_Dungeon_Reset_Time = "2020-01-01 05:00:00";
        SetNow(engine::DateTime(2026, 3, 1, 23, 0));
        // Goods 501 (grade 1: top level 3, a climb of 10 + 20 + 30 experience) are owned; 502 are not.
        WriteItems({ItemRow(501, 5, 1, 1, {{8, "1"}, {33, "1"}}), ItemRow(502, 5, 1, 2)});
        std::vector<std::vector<std::string>> rows = {{"1", "1", "501", "1", "800", "1", "3"},
                                                      {"2", "1", "502", "1", "100", "1", "3"},
                                                      {"3", "0", "501", "1", "100", "1", "3"},  // not in use
                                                      {"4", "1", "501", "2", "5", "0", "1"}};   // no daily reset
        // Pads the table to 13 rows with ids 5 to 13, all marked as not in use.
        for (int id = 5; rows.size() < 13; ++id)
            rows.push_back({std::to_string(id), "0", "0", "1", "0", "0", "0"});
        WriteTable("Delivery_Item", rows);
        LoadItemTables();
        DataManager::inven.LoadData();
        DataManager::delivery.LoadData();
    }
    void SetNow(const engine::DateTime& t) { clock.ShiftWallClock(t.LocalSeconds() - clock.LocalSeconds()); }
    // Returns the live row, so a test can also edit it. Row 3 would throw, because rows not in use
    // are not loaded.
    DeliveryData& Row(int id) {
        for (auto& d : DataManager::delivery.items.list)
            if (d.id == id) return d;
        throw std::out_of_range("row");
    }
    ItemData& Goods() { return *DataManager::inven.deliveryList.Find(501); }
};

TEST_F(Deliveries, ThreeADayThenTheResetEmptiesTheGoods) {
    EXPECT_EQ(DataManager::delivery.items.list.size(), 3u);  // the unused row is left out
    // Of the 300 experience, 60 buys level 3 and 240 stays banked, more than the day's three
    // deliveries can use.
    Goods().IncreaseExp(60 * 5);
    ASSERT_EQ(Goods().reinforce, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Row(1).DeliverItem()) << i;
    EXPECT_FALSE(Row(1).DeliverItem());
    EXPECT_EQ(Row(1).deliveryNum, 3);
    EXPECT_EQ(Goods().reinforce, 3);  // held at the top until the reset
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Gold).Get(), Global::T_START_GOLD + 3 * 800);
    EXPECT_EQ(Row(1).limit_time, "2026-03-02 05:00:00");

    // The reset waits for the stored limit_time, not for a change of date.
    for (auto t : {engine::DateTime(2026, 3, 2, 1, 0), engine::DateTime(2026, 2, 20, 6, 0)}) {  // past midnight,
        SetNow(t);                                                                              // and set back
        DataManager::delivery.CheckTime();
        EXPECT_EQ(Row(1).deliveryNum, 3) << t.ToString();
    }
    SetNow(engine::DateTime(2026, 3, 2, 5, 0, 1));
    DataManager::delivery.CheckTime();
    EXPECT_EQ(Row(1).deliveryNum, 0);
    EXPECT_EQ(Goods().reinforce, 0);
    EXPECT_EQ(Goods().exp, 0);
    EXPECT_NE(DataManager::LOADDATA("delivery", "").find(R"({"deliveryNum":0,"limit_time":"","id":1})"),
              std::string::npos);
}

TEST_F(Deliveries, BankedExperienceIsCutToTheDaysRemainingDeliveries) {
    Goods().IncreaseExp(60 * 4);  // top level, and three more climbs banked
    ASSERT_TRUE(Row(1).DeliverItem());
    ASSERT_EQ(Goods().reinforce, 3);
    SetNow(engine::DateTime(2026, 3, 2, 6, 0));
    DataManager::delivery.CheckTime();
    EXPECT_EQ(Goods().reinforce, 3);
    // 180 was banked and one of three deliveries is used, so two climbs may stay: one is spent on
    // regaining level 3 and 60 remains.
    EXPECT_EQ(Goods().exp, 60 * (3 - 1 - 1));
}

TEST_F(Deliveries, AResetOfGoodsNotOwnedOnlyClearsTheCounter) {
    // Called directly because DeliverItem refuses goods that are not owned.
    Row(2).Delivery();
    EXPECT_FALSE(Row(2).DeliverItem());  // not owned: nothing to hand in
    SetNow(engine::DateTime(2026, 3, 2, 6, 0));
    DataManager::delivery.CheckTime();
    EXPECT_EQ(Row(2).deliveryNum, 0);
    EXPECT_TRUE(Row(2).limit_time.empty());
    // A reset time that cannot be read is due at once.
    Row(2).Delivery();
    Row(2).limit_time = "not a date";
    DataManager::delivery.CheckTime();
    EXPECT_EQ(Row(2).deliveryNum, 0);
}

TEST_F(Deliveries, WithoutADailyResetACompleteRowStaysComplete) {
    // Exactly one climb, enough for the single delivery that row 4 allows.
    Goods().IncreaseExp(60);
    EXPECT_TRUE(Row(4).DeliverItem());
    EXPECT_TRUE(Row(4).limit_time.empty());
    SetNow(engine::DateTime(2026, 3, 9, 6, 0));
    DataManager::delivery.CheckTime();
    EXPECT_EQ(Row(4).deliveryNum, 1);
}

}  // namespace
