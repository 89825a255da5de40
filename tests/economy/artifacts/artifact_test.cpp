/*
 * Checks the three ways artifacts grow: paid random draws of advanced ones, step by step upgrades
 * of normal ones, and the blessing that rises with divine experience. The fixture writes small
 * item, artifact and blessing tables, sets the prices and starting money, and then loads the
 * shared DataManager objects. Draws and upgrades act on the inventory's records, so the tests
 * check both sides.
 */
#include "economy/artifacts/artifact.h"

#include "economy/economy_fixture.h"

namespace {

using economy_test::ItemRow;

struct Artifacts : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        // Two advanced artifacts of grade 1 (top level 3) and one normal artifact chain 401 → 402.
        WriteItems({ItemRow(801, 8, 1, 80), ItemRow(802, 8, 1, 81), ItemRow(401, 4, 1, 40, {{20, "402"}}),
                    ItemRow(402, 4, 2, 40)});
        std::vector<std::vector<std::string>> rows = {
            {"1", "2", "801", "6", "0"}, {"2", "2", "802", "6", "0"}, {"3", "1", "401", "1", "200"}};
        // Filler rows name item 0 and bring the table to 46 rows.
        while (rows.size() < 46)
            rows.push_back({std::to_string(rows.size() + 1), "3", "0", "0", "0"});
        WriteTable("Main_Aartifact", rows);
        // Six blessing levels, each needing 100 experience.
        std::vector<std::vector<std::string>> bless;
        for (int l = 1; l <= 6; ++l)
            bless.push_back({std::to_string(l), std::to_string(l), "", "0", "", "0", "0", "icon", "100"});
        WriteTable("Divine_Bless", bless);
        Global::T_Rare_Artifact_Buy_Cost_First = 1000;
        Global::T_Rare_Artifact_Buy_Cost_Increase_Scale = 0.5f;
        // Far above the eight draws made below, so the refusal there comes from the artifacts
        // being at the top and not from this limit.
        Global::T_Rare_Artifact_Buy_Limit = 20;
        Global::T_START_DIVINE = 100000;
        Global::T_START_RUBY = 1000;
        // A fixed seed makes the draws the same on each run.
        Global::SeedRandom(3);
        LoadItemTables();
        DataManager::inven.LoadData();
        DataManager::artifact.LoadData();
    }
    Artifact& artifact() { return DataManager::artifact; }
    const engine::BigInt& Divine() { return DataManager::inven.GetMoney(MoneyType::Divine).Get(); }
};

TEST_F(Artifacts, DrawsRiseInPriceAndGrantUntilEverythingIsAtTheTop) {
    const ArtifactData* row = nullptr;
    ItemPtr item;
    int64_t paid = 0;
    // Two artifacts from level 0 to their top of 3: two grants and six levels.
    for (int draw = 0; draw < 8; ++draw) {
        // Each draw adds half of the first price: 1000, 1500, and so on up to 4500 for the eighth,
        // 22000 in all.
        EXPECT_EQ(artifact().advancedBuyCost, 1000 + 500 * draw);
        paid += artifact().advancedBuyCost;
        ASSERT_TRUE(artifact().BuyAdvanced(row, item)) << draw;
    }
    EXPECT_EQ(DataManager::inven.FindItemData(801)->reinforce, 3);
    EXPECT_EQ(DataManager::inven.FindItemData(802)->reinforce, 3);
    EXPECT_EQ(Divine(), 100000 - paid);
    // Everything is at the top: the next draw is refused before it is paid for.
    EXPECT_FALSE(artifact().BuyAdvanced(row, item));
    EXPECT_EQ(artifact().lastWarning, Artifact::kTextNothingToDraw);
    EXPECT_EQ(Divine(), 100000 - paid);
    // The stored count stays at 8, so the refused draw was not counted.
    EXPECT_EQ(DataManager::LOADDATA("AdvancedBuy", ""), "8");
}

TEST_F(Artifacts, ADrawThatCannotBePaidChangesNothing) {
    // One short of the first price of 1000.
    DataManager::inven.GetMoney(MoneyType::Divine).Set(999);
    const ArtifactData* row = nullptr;
    ItemPtr item;
    EXPECT_FALSE(artifact().BuyAdvanced(row, item));
    EXPECT_EQ(artifact().lastWarning, Artifact::kTextNoMoney);
    EXPECT_EQ(artifact().advancedBuyCount, 0);
    EXPECT_TRUE(DataManager::inven.artifactList.list.empty());
}

TEST_F(Artifacts, NormalRowsBuyLevelAndRankUpIntoTheBlessing) {
    ItemPtr record = DataManager::item.FindItem(401);
    MoneyType type;
    int64_t cost;
    // The type and the cost come back through the reference arguments.
    EXPECT_EQ(artifact().ActionFor(*record, type, cost), ArtifactAction::BUY);
    EXPECT_EQ(cost, 200);
    record = artifact().Upgrade(record);
    ASSERT_TRUE(DataManager::inven.isHaveItem(ItemKind::ARTIFACT, 401));
    // While there are levels left, an upgrade returns the same record; at level 3 the next one
    // returns item 402 instead.
    for (int level = 0; level < 3; ++level)
        EXPECT_EQ(artifact().Upgrade(record), record);
    EXPECT_EQ(record->reinforce, 3);
    EXPECT_EQ(artifact().ActionFor(*record, type, cost), ArtifactAction::RANK);
    ItemPtr next = artifact().Upgrade(record);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->id, 402);
    // The old record is marked as ranked up and not turned into the new item.
    EXPECT_TRUE(record->isRankUp);
}

TEST_F(Artifacts, TheBlessingRisesOneLevelPerCheck) {
    // 250 would cover two levels, but the first check takes only 100 and leaves 150; the second
    // level needs another call.
    artifact().divineExp = 250;
    artifact().CheckDivine();
    EXPECT_EQ(artifact().divineLevel, 1);
    EXPECT_EQ(artifact().divineExp, 150);
    artifact().CheckDivine();
    EXPECT_EQ(artifact().divineLevel, 2);
    EXPECT_EQ(DataManager::LOADDATA("DivineLevel", ""), "2");
}

}  // namespace
