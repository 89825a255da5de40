/*
 * Checks the forge's plain rules by value: stamina drain, countdown texts, the tapping run, the
 * state of a boost and what the anvil offers. Most cases need no world at all; reading a boost
 * needs a clock, and the offers need item tables, which the ForgeOffer fixture writes. A TapRun
 * carries state from one tap to the next, so the order and spacing of the calls are part of those
 * tests.
 */
#include "forge_battle/forge/forge_rules.h"

#include <gtest/gtest.h>

#include "economy/economy_fixture.h"
#include "economy/shop/shop_data.h"

namespace {

using economy_test::ItemRow;
using forge_rules::Offer;
using forge_rules::TapRun;

// The drop is what remains after the spared share: 5 - 2 = 3 and 7 - 4 = 3. Rounding halves up
// would spare 3 of the 5 and give 2.
TEST(ForgeRules, StaminaDrainRoundsTheEnduranceShareHalvesToEven) {
    struct Case {
        int perTime;
        float endurance;
        int drop;
    } cases[] = {
        {8, 0, 8},
        {5, 50, 3},    // 2.5 spared rounds to 2
        {7, 50, 3},    // 3.5 spared rounds to 4
        {10, 100, 0},  // nothing drains: the smith never sleeps
    };
    for (const Case& c : cases)
        EXPECT_EQ(forge_rules::StaminaDrop(c.perTime, c.endurance), c.drop) << c.perTime << " " << c.endurance;
}

TEST(ForgeRules, CountdownsShowWhatTheirLabelsHaveRoomFor) {
    EXPECT_EQ(forge_rules::MinutesSeconds(65 * 60), "05:00");  // whole hours are dropped
    EXPECT_EQ(forge_rules::MinutesSeconds(-3), "00:00");
    EXPECT_EQ(forge_rules::BoostClock(24 * 3600 - 1), "23:59:59");
    // 30 hours are a day and a quarter, and a day that has begun counts as a whole one.
    EXPECT_EQ(forge_rules::BoostDays(30 * 3600), 2);
    // The cooldown of 0.5 s grows by 20 percent to 0.6 s; with the flag set there is no wait.
    EXPECT_FLOAT_EQ(forge_rules::CooldownAfterStroke(0.5f, false, 20), 0.6f);
    EXPECT_FLOAT_EQ(forge_rules::CooldownAfterStroke(0.5f, true, 20), 0.0f);
}

TEST(ForgeRules, TapsTooCloseTogetherAreIgnoredAndLeaveTheRunAlone) {
    TapRun run;
    EXPECT_EQ(run.Accept(10.0), TapRun::Tap::Accepted);
    EXPECT_EQ(run.Accept(10.05), TapRun::Tap::Ignored);
    EXPECT_DOUBLE_EQ(run.hammeringLastTime, 10.0);
    // The distance is measured from the last accepted tap: 10.07 is 0.07 s after 10.0. Had the
    // ignored tap at 10.05 been remembered, this one would be 0.02 s late and ignored too.
    EXPECT_EQ(run.Accept(10.07), TapRun::Tap::Accepted);
}

TEST(ForgeRules, AnHourOfUnbrokenTappingAsksOnceAndStartsAgain) {
    TapRun run;
    int asked = 0;
    double t = 100;
    for (; t <= 100 + 3600 + 1; t += 0.5)
        asked += run.Accept(t) == TapRun::Tap::AskQuestion;
    EXPECT_EQ(asked, 1);
    // Asking moves the start of the run to about 100 + 3600 = 3700, so the taps up to 3701 do not
    // ask again.
    EXPECT_NEAR(run.hammeringStartTime, 3700, 0.5);

    // A pause of a second starts a new run: the next hour counts from there.
    EXPECT_EQ(run.Accept(t + 1), TapRun::Tap::Accepted);
    // The loop ended with t at 3701.5, which was not tapped, so this tap at 3702.5 comes 1.5 s
    // after the last one.
    EXPECT_DOUBLE_EQ(run.hammeringStartTime, t + 1);
}

TEST(ForgeRules, ABoostIsLockedBelowItsStageRunsUntilItsCooldownAndForeverWithThePermanentGoods) {
    engine::ManualClock clock{0};
    engine::World world{clock};
    ShopData row;
    row.open_stage_num = 5;
    EXPECT_TRUE(forge_rules::ReadBoost(row, false, 4).locked);
    EXPECT_FALSE(forge_rules::ReadBoost(row, false, 4).on);
    EXPECT_FALSE(forge_rules::ReadBoost(row, false, 5).on);
    row.cooltime = "1970-01-01 09:30:00";  // ahead of the clock's start
    EXPECT_TRUE(forge_rules::ReadBoost(row, false, 5).on);
    // An end time still ahead does not help while the stage is too low: the lock is looked at
    // first.
    EXPECT_FALSE(forge_rules::ReadBoost(row, false, 4).on);
    forge_rules::BoostState forever = forge_rules::ReadBoost(row, true, 0);
    EXPECT_FALSE(forever.locked);
    EXPECT_TRUE(forever.on);
}

struct ForgeOffer : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        WriteItems({
            ItemRow(101, 1, 1, 1, {{20, "102"}}),           // grade 1 tops out at level 3; ranks up into 102
            ItemRow(102, 1, 2, 1),                          // the successor
            ItemRow(103, 1, 1, 2, {{20, "999"}}),           // its successor is not in the table
            ItemRow(104, 1, 1, 3, {{30, "0"}, {34, "0"}}),  // levels and ranks by no payment
        });
        LoadItemTables();
    }
    // Works on a copy of the table's row, so no case changes the next. CheckReinforce() runs once
    // the level is set, and the experience is written last so that it is exactly the value asked
    // for.
    ItemData Item(int id, int level, int64_t exp) {
        ItemData item = *DataManager::item.FindItem(id);
        item.reinforce = level;
        item.CheckReinforce();
        item.exp = exp;
        return item;
    }
};

TEST_F(ForgeOffer, TheAnvilSellsOnlyWhatCanBeGranted) {
    EXPECT_EQ(forge_rules::OfferOf(Item(101, 1, 0)), Offer::None);
    EXPECT_EQ(forge_rules::OfferOf(Item(101, 1, 20)), Offer::LevelUp);  // needs 10 × (1 + 1)
    EXPECT_EQ(forge_rules::OfferOf(Item(101, 3, 999)), Offer::RankUp);
    EXPECT_EQ(forge_rules::OfferOf(Item(103, 3, 0)), Offer::None);
    EXPECT_EQ(forge_rules::OfferOf(Item(104, 1, 999)), Offer::None);
    EXPECT_EQ(forge_rules::OfferOf(Item(104, 3, 999)), Offer::None);
}

}  // namespace
