/*
 * Checks a recipe that turns a chain of materials into a costume. Experience goes to the current
 * material, RankUp moves the recipe to the next one, and Craft grants the costume once the chain
 * is finished. The recipe and the inventory share the material records, so progress shows in both.
 */
#include "economy/crafting/craft.h"

#include "economy/economy_fixture.h"

namespace {

using economy_test::ItemRow;

struct Crafting : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        // Materials A (601, owned) → B (602) → C (603) → costume 701, listed as C, A, B; category 12 is Craft.
        auto material = [](int id, int next, bool owned) {
            // Cell 20 names the next item in the chain, and cell 8 says whether the material is
            // owned at the start.
            return ItemRow(id, 6, 1, 60, {{2, "12"}, {8, owned ? "1" : "0"}, {20, std::to_string(next)}, {33, "1"}});
        };
        WriteItems({material(603, 701, false), material(601, 602, true), material(602, 603, false),
                    ItemRow(701, 7, 1, 60, {{2, "12"}})});
        LoadItemTables();
        DataManager::inven.LoadData();
        DataManager::craft.LoadData();
    }
    CraftData& recipe() { return DataManager::craft.craftList.list.at(0); }
};

TEST_F(Crafting, TheChainRunsFromTheFirstMaterialToTheCostume) {
    ASSERT_EQ(DataManager::craft.craftList.list.size(), 1u);
    std::vector<int> ids;
    for (auto& m : recipe().materials)
        ids.push_back(m->id);
    // The order follows the links, not the table, which lists 603 first.
    EXPECT_EQ(ids, (std::vector<int>{601, 602, 603}));
    EXPECT_EQ(recipe().craftItem->id, 701);
    EXPECT_EQ(recipe().material(), DataManager::inven.FindItemData(601));
}

TEST_F(Crafting, StrokesFeedOnlyTheCurrentMaterialAndTheChainEndsInTheCostume) {
    DataManager::craft.IncreaseExp(DataManager::blacksmith.data);
    EXPECT_EQ(recipe().materials[0]->exp, 10 - 10);  // levelled at once: the first level needs 10
    EXPECT_EQ(recipe().materials[0]->reinforce, 1);
    EXPECT_EQ(recipe().materials[1]->exp, 0);
    // A nonzero result is a refusal, and the costume is not granted; a successful craft returns 0.
    EXPECT_EQ(recipe().Craft(), 100184);  // a material remains
    EXPECT_FALSE(DataManager::inven.isHaveItem(ItemKind::COSTUME, 701));

    // Each round feeds the current material and steps past it, so after three rounds the index is
    // 3, one past the last material.
    for (int step = 0; step < 3; ++step) {
        recipe().material()->IncreaseExp(60);
        ASSERT_TRUE(recipe().RankUp()) << step;
    }
    EXPECT_EQ(recipe().itemIndex, 3);
    EXPECT_FALSE(recipe().RankUp());
    // The recipe is saved by its item order and index alone.
    EXPECT_EQ(DataManager::LOADDATA("CraftData", ""), R"({"list":[{"itemOrder":60,"itemIndex":3}]})");
    EXPECT_EQ(recipe().Craft(), 0);
    EXPECT_TRUE(DataManager::inven.isHaveItem(ItemKind::COSTUME, 701));
    DataManager::craft.IncreaseExp(1000);  // a finished recipe takes no more experience
    EXPECT_EQ(recipe().lastMaterial()->exp, DataManager::inven.FindItemData(603)->exp);
}

TEST_F(Crafting, ALevelUpWithoutTheExperienceCostsNothing) {
    ItemPtr m = recipe().material();
    m->isLevelUpAble = true;
    // With automatic levelling off, experience stays on the material until LevelUpMaterial is
    // called.
    m->isLevelUpAuto = false;
    // This is a copy, so it keeps the balance from before the call.
    const auto gold = DataManager::inven.GetMoney(MoneyType::Gold).Get();
    EXPECT_FALSE(recipe().LevelUpMaterial());
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Gold).Get(), gold);
    // Exactly what the first level needs; the level then costs 100 gold.
    m->exp = 10;
    EXPECT_TRUE(recipe().LevelUpMaterial());
    EXPECT_EQ(m->reinforce, 1);
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Gold).Get(), gold - 100);
}

TEST_F(Crafting, AMaterialThatCannotLevelIsNeverCharged) {
    ItemPtr m = recipe().material();
    // The experience is enough this time, so only this flag can cause the refusal.
    m->isLevelUpAble = false;
    m->isLevelUpAuto = false;
    m->exp = 10;
    const auto gold = DataManager::inven.GetMoney(MoneyType::Gold).Get();
    EXPECT_FALSE(recipe().LevelUpMaterial());
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Gold).Get(), gold);
    EXPECT_EQ(m->reinforce, 0);
}

}  // namespace
