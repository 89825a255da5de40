/*
 * Checks how an item gathers experience, turns it into levels and derives its stats and prices
 * from its level and grade. Experience comes in through IncreaseExp, which levels only automatic
 * items; for the others ReinforceToExp takes one level's need. CheckReinforce then works out the
 * stats from the row's base values. The tests change the shared items of the loaded table directly
 * and need no inventory. The numbers follow the fixture's tables, where a level costs 10 × grade ×
 * (level + 1) experience.
 */
#include "economy/items/item_data.h"

#include <limits>

#include "economy/items/black_smith.h"
#include "economy/items/grade.h"
#include "economy/items/item.h"
#include "economy/items/level.h"
#include "economy/economy_fixture.h"

namespace {

using economy_test::ItemRow;

struct ItemGrowth : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        WriteItems({
            ItemRow(1, 1, 1, 1),                            // weapon, grade 1 (top level 3)
            ItemRow(2, 1, 1, 1, {{33, "1"}}),               // weapon that levels itself
            ItemRow(3, 1, 1, 1, {{33, "1"}, {46, "100"}}),  // ... and needs no experience
            ItemRow(4, 2, 2, 2, {{32, "6"}}),               // shield, grade 2, divine level-ups
            ItemRow(5, 1, 1, 1, {{32, "2"}}),               // ruby level-ups are free
            ItemRow(6, 5, 1, 6, {{33, "1"}}),               // delivery goods
        });
        LoadItemTables();
    }
    // Returns the table's own object, so changes are seen by later calls within the same test. The
    // id must exist, since the result is dereferenced unchecked.
    ItemData& At(int id) { return *DataManager::item.FindItem(id); }
};

TEST_F(ItemGrowth, AStrokeAddsTheRoundedSkillBonusAndTheWeightIsFloored) {
    struct Case {
        // In the first case, rounding halves up would make the bonus 3 and the gain floor(13 ×
        // 1.5) = 19. In the second, cutting the bonus off would make it 3 and the gain 17.
        int hammering;
        float bonusPercent;
        int expFactor;
        float rate;
        int gain;
    } cases[] = {
        {10, 25, 1, 1.5f, 18},  // bonus 2.5 rounds to the even 2: floor(12 × 1.5)
        {14, 25, 1, 1.0f, 18},  // bonus 3.5 rounds to the even 4
        {10, 0, 2, 1.25f, 25},
        {10, 0, 1, 0.99f, 9},
        {std::numeric_limits<int32_t>::max(), 0, 2, 3.0f, std::numeric_limits<int32_t>::max()},  // stops at the limit
    };
    for (auto c : cases)
        EXPECT_EQ(ItemData::StrokeGain(c.hammering, c.bonusPercent, c.expFactor, c.rate), c.gain) << c.hammering;

    ItemData& weapon = At(1);
    // The first blacksmith row strikes for 10, and the rate of 1.5 makes it 15. That is past the
    // 10 needed for level 1, yet the level stays.
    EXPECT_EQ(weapon.IncreaseExp(DataManager::blacksmith.data, 1.5f), 15);
    EXPECT_EQ(weapon.exp, 15);
    EXPECT_EQ(weapon.reinforce, 0);  // only automatic items level on experience
}

TEST_F(ItemGrowth, AnAutomaticItemLevelsUpToItsTopAndThenKeepsGathering) {
    ItemData& weapon = At(2);
    weapon.IncreaseExp(10 + 20 + 5);  // levels 0 and 1 need 10 and 20
    EXPECT_EQ(weapon.reinforce, 2);
    EXPECT_EQ(weapon.exp, 5);
    EXPECT_EQ(weapon.needExp, 30);
    weapon.IncreaseExp(1000);
    EXPECT_EQ(weapon.reinforce, 3);  // the grade's top level
    // The 5 left over and the new 1000 make 1005; level 3 takes 30 and the rest stays banked.
    EXPECT_EQ(weapon.exp, 1005 - 30);
    EXPECT_EQ(weapon.atk, 10);  // automatic levels change no stats until the next check

    ItemData& free = At(3);
    EXPECT_EQ(free.needExp, 0);
    // With no experience needed, one point starts the climb and the top level is what ends it.
    free.IncreaseExp(1);
    EXPECT_EQ(free.reinforce, 3);
}

TEST_F(ItemGrowth, StatsGrowPerLevelByKindAndStopAtTheLimit) {
    ItemData& weapon = At(1);
    ItemData& shield = At(4);
    weapon.reinforce = shield.reinforce = 3;
    weapon.CheckReinforce();
    shield.CheckReinforce();
    // A weapon grows in attack and a shield in hit points, each by its grade's step; the other
    // stat stays at its base.
    EXPECT_EQ(weapon.atk, 10 + 3 * 2);
    EXPECT_EQ(weapon.hp, 100);
    EXPECT_EQ(shield.hp, 100 + 3 * 10);
    EXPECT_EQ(shield.atk, 10);
    EXPECT_EQ(weapon.needExp, 40);

    // Three levels add 6, which would pass the 64-bit limit from here, so the sum has to stop
    // there and not wrap.
    weapon.atk_real = std::numeric_limits<int64_t>::max() - 1;
    weapon.CheckReinforce();
    EXPECT_EQ(weapon.atk, std::numeric_limits<int64_t>::max());
}

TEST_F(ItemGrowth, LevelUpPricesFollowTheirCurrency) {
    ItemData& weapon = At(1);
    EXPECT_EQ(weapon.GetLevelUpCost(), 100);
    weapon.reinforce = 2;
    EXPECT_EQ(weapon.GetLevelUpCost(), 121);  // 100 → 110 → 121, step by step in single precision
    ItemData& shield = At(4);
    shield.reinforce = 3;
    // Divine prices rise by a fixed amount, not by a percentage: grade 2 starts at 14 and adds 6 a
    // level, so level 3 costs 32.
    EXPECT_EQ(shield.GetLevelUpCost(), 14 + 3 * 6);  // divine: base + level × increase
    EXPECT_EQ(At(5).GetLevelUpCost(), 0);
    EXPECT_EQ(weapon.GetRankUpCost(), 40);

    // The price is worked out even far above the grade's top level of 3.
    weapon.reinforce = 100000;  // a price that outgrows 64 bits stops at the limit and never turns negative
    EXPECT_EQ(weapon.GetLevelUpCost(), std::numeric_limits<int64_t>::max());
}

TEST_F(ItemGrowth, APaidLevelUpSpendsTheNeedAndStoresTheInventory) {
    ItemData& weapon = At(1);
    weapon.exp = 25;
    // Level 0 needs 10 of the 25, which leaves 15 towards the 20 of the next level.
    weapon.ReinforceToExp();
    EXPECT_EQ(weapon.reinforce, 1);
    EXPECT_EQ(weapon.exp, 15);
    EXPECT_EQ(weapon.atk, 12);
    EXPECT_EQ(weapon.needExp, 20);
}

TEST_F(ItemGrowth, ANeedThatOutgrows32BitsStopsAtTheLimit) {
    ItemData& weapon = At(1);
    // The value acts as a factor on the need: 10 × 1e9 is far past what 32 bits hold.
    weapon.need_exp_reduction = 1e9f;
    EXPECT_EQ(weapon.NeedExpAt(0), std::numeric_limits<int32_t>::max());
}

TEST_F(ItemGrowth, DeliveryGoodsCountWholeClimbs) {
    ItemData& goods = At(6);
    goods.exp = 10 + 20 + 30 + 10 + 20;  // one climb to level 3 and two levels of the next
    // The argument caps the answer. A climb costs 60, so 90 holds one whole climb, and the 30 left
    // over does not count.
    EXPECT_EQ(goods.GetRemainDeliveryItem(0), 0);
    EXPECT_EQ(goods.GetRemainDeliveryItem(5), 1);
    goods.exp = 60 * 4;
    EXPECT_EQ(goods.GetRemainDeliveryItem(3), 3);
}

TEST_F(ItemGrowth, ReadingTheRowAgainKeepsProgressAndResetsSkillLevels) {
    ItemData& weapon = At(1);
    weapon.reinforce = 2;
    weapon.exp = 7;
    weapon.isRankUp = true;
    weapon.skill_2_reinforce = 4;
    // A wrong base value, to show that the row is really read again.
    weapon.atk_real = 0;
    weapon.LoadData(DataManager::item.FindItemData(1));
    EXPECT_EQ(weapon.reinforce, 2);
    EXPECT_EQ(weapon.exp, 7);
    EXPECT_TRUE(weapon.isRankUp);
    EXPECT_EQ(weapon.skill_2_reinforce, 1);
    EXPECT_EQ(weapon.atk_real, 10);
    // The need is worked out for the level that was kept: 10 × (2 + 1).
    EXPECT_EQ(weapon.needExp, 30);
}

TEST_F(ItemGrowth, ABadRowIsKeptAsFarAsItWasFilled) {
    // Cells are read in column order. The attack in column 22 is a valid 10, so its staying 0
    // shows that reading stops at the bad cell and does not skip it.
    auto cells = ItemRow(77, 1, 1, 1, {{20, "78"}, {21, "lots"}});
    ItemData record;
    record.LoadData(cells);
    EXPECT_EQ(record.id, 77);
    EXPECT_EQ(record.rankup_item_id, 78);
    EXPECT_EQ(record.hp_real, 0);
    EXPECT_EQ(record.atk_real, 0);  // the row stopped at column 21
}

TEST_F(ItemGrowth, TablesAnswerPastTheirEnds) {
    // A level past the table gets the last row, while a grade past the tenth needs no experience.
    EXPECT_EQ(DataManager::level.GetLevelData(5000).level, 220);
    EXPECT_EQ(DataManager::level.GetNeedExp(0, ItemGrade(11)), 0);
    EXPECT_EQ(DataManager::level.GetNeedExp(2, ItemGrade::MID), 60);
    EXPECT_EQ(DataManager::grade.Find(ItemGrade::SUPERIOR)->max_level, 21);
    EXPECT_FLOAT_EQ(DataManager::grade.Find(ItemGrade::LOW)->levelup_cost_gold_increase_per, 0.1f);
    EXPECT_EQ(DataManager::blacksmith.user.hammering_exp, 4);
}

}  // namespace
