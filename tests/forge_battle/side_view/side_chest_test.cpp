/*
 * Drives a reward chest through its life by stepping frames: tapped once, left alone until it
 * goes, or hidden and shown again. Spawn fills a pooled chest with a reward row, the fixture's
 * stage and a callback that counts removals. The tests then advance time and compare that count
 * with the stored and shown jelly. The payout sum is also checked by itself, with no chest or
 * fixture.
 */
#include "forge_battle/side_view/side_chest.h"

#include <gtest/gtest.h>

#include "economy/stages/stage_data.h"
#include "forge_battle/effects/battle_fixture.h"

namespace {

struct ChestTest : battle_test::BattleTest {
    StageData stage;
    int removed = 0;

    SideChest* Spawn(MoneyType type, int32_t value) {
        engine::Object* o = PoolOf(PoolManager::Kind::Side_Chest).Get(uiRoot);
        auto* chest = o->GetComponent<SideChest>();
        LuckyBoxData row;
        row.reward_type = type;
        row.reward_value = value;
        chest->Setting(row, stage, 1, [this] { ++removed; });
        return chest;
    }
    Money& Jelly() { return DataManager::inven.GetMoney(MoneyType::Jelly); }
};

TEST(ChestPayout, GoldIgnoresTheStageRateAndOtherCurrenciesRoundDown) {
    struct Case {
        MoneyType type;
        int32_t value;
        float rate;
        bool doubled;
        int64_t paid;
    };
    // Seven jelly at rate 1.5 makes 10.5 and pays 10. Doubled it pays 21, not 20, so the doubling
    // has to happen before the fraction is dropped.
    const Case cases[] = {
        {MoneyType::Jelly, 7, 1.5f, false, 10},
        {MoneyType::Jelly, 7, 1.5f, true, 21},
        {MoneyType::Gold, 300, 1.5f, false, 300},
        {MoneyType::Gold, 300, 1.5f, true, 600},
    };
    for (const Case& c : cases) {
        LuckyBoxData row;
        row.reward_type = c.type;
        row.reward_value = c.value;
        EXPECT_EQ(SideChest::Payout(row, c.rate, c.doubled), c.paid) << c.value << " " << c.doubled;
    }
}

TEST_F(ChestTest, ATappedChestPaysOnceAndLeaves) {
    stage.lucky_box_rate = 1.5f;
    SideChest* chest = Spawn(MoneyType::Jelly, 7);
    Frames(3 * 60);  // in and hovering
    EXPECT_FALSE(chest->opened);
    EXPECT_TRUE(chest->OnRaycast());
    chest->OnRaycast();  // a second tap while it opens does nothing
    Frames(60);
    EXPECT_EQ(Jelly().Get(), engine::BigInt(10));
    Frames(10 * 60);  // the coins land and the chest has flown off to the left
    EXPECT_EQ(Jelly().Shown(), engine::BigInt(10));
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(chest->GetObject().ActiveSelf());
}

TEST_F(ChestTest, AnUntouchedChestLeavesAfterThirtySecondsAndPaysNothing) {
    SideChest* chest = Spawn(MoneyType::Jelly, 7);
    Frames(29 * 60);
    EXPECT_FALSE(chest->opened);
    Frames(2 * 60);
    EXPECT_TRUE(chest->opened);  // leaving: no longer tappable
    EXPECT_LT(chest->GetObject().localPosition.x, 0.2f);
    // Leaving takes a few seconds more after the chest stops accepting taps. The removal callback
    // must run on this path too, without a payout.
    Frames(5 * 60);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(Jelly().Get(), engine::BigInt(0));
}

TEST_F(ChestTest, AChestHiddenAndShownAgainLeavesAtOnce) {
    SideChest* chest = Spawn(MoneyType::Jelly, 7);
    Frames(3 * 60);
    chest->GetObject().SetActive(false);
    chest->GetObject().SetActive(true);
    Frames(1);
    EXPECT_TRUE(chest->opened);
}

}  // namespace
