/*
 * Checks how the inventory is built from the item table and the saved state, and how it changes
 * when items or money are gained, spent or ranked up. The base fixture writes the tables, each
 * test may put saved values in the store, and Load then reads the item tables before the
 * inventory. Later steps act on the static inventory, and several tests read the store as well, to
 * see what a restart would find.
 */
#include "economy/inventory/inven.h"

#include "economy/items/grade.h"
#include "economy/items/level.h"
#include "economy/economy_fixture.h"

namespace {

using economy_test::ItemRow;

struct Inventory : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        // Cell 8 decides what a new game owns: 2 is worn, 1 is owned, and the default 0 is
        // neither. Cell 15 is the starting level, cell 20 the id an item ranks up to, and cell 11
        // puts a weapon on sale.
        WriteItems({
            ItemRow(101, 1, 1, 1, {{8, "2"}, {15, "2"}, {20, "102"}}),  // worn from the start at level 2
            ItemRow(102, 1, 2, 1),                                      // its successor, same sort order
            ItemRow(103, 1, 1, 3, {{11, "1"}, {12, "500"}}),            // for sale
            ItemRow(201, 2, 1, 4, {{8, "1"}}),                          // owned shield at level 0
            ItemRow(501, 5, 1, 5),                                      // delivery goods, not owned
            ItemRow(701, 7, 1, 7),                                      // a costume
        });
        Global::T_START_GOLD = 1000;
        Global::T_START_RUBY = 5;
        Global::T_Start_Dungeon_Level = 2;
    }
    // Kept apart from SetUp so that a test can write saved values first; once the inventory is
    // loaded they would come too late.
    void Load() {
        LoadItemTables();
        DataManager::inven.LoadData();
    }
    Inven& inven() { return DataManager::inven; }
};

TEST_F(Inventory, AFreshGameOwnsTheStartingItemsAndAmounts) {
    Load();
    ASSERT_EQ(inven().weaponList.list.size(), 1u);
    EXPECT_EQ(inven().weaponList.list[0]->id, 101);
    EXPECT_EQ(inven().weaponList.list[0]->reinforce, 2);
    // The row gives 10 attack and grade 1 adds 2 a level, so level 2 makes 14.
    EXPECT_EQ(inven().weaponList.list[0]->atk, 10 + 2 * 2);
    EXPECT_EQ(inven().shieldList.list.size(), 1u);
    EXPECT_TRUE(inven().deliveryList.list.empty());
    EXPECT_EQ(inven().GetMoney(MoneyType::Gold).Get(), 1000);
    EXPECT_EQ(inven().GetMoney(MoneyType::Ruby).Get(), 5);
    EXPECT_EQ(inven().GetMoney(MoneyType::Divine).Get(), 0);
    EXPECT_EQ(inven().LevelDungeon, 2);
    EXPECT_TRUE(inven().isHaveItem(ItemKind::WEAPON, 101));
    // The search covers only the kind asked for, so a weapon's id is not found among the shields.
    EXPECT_FALSE(inven().isHaveItem(ItemKind::SHIELD, 101));
    EXPECT_FALSE(inven().isHaveItem(ItemKind::RUNE, 101));
    EXPECT_EQ(inven().FindItemData(201)->id, 201);
    // Item 501 is in the table, but this lookup sees owned items only.
    EXPECT_EQ(inven().FindItemData(501), nullptr);
}

TEST_F(Inventory, AStoredAmountThatCannotBeReadCountsAsAbsent) {
    // The text is rejected as a whole: "12x" gives the starting amount, not 12.
    for (const char* key : {"Gold", "Ruby", "LevelDungeon"})
        DataManager::SAVEDATA(key, "12x");
    DataManager::SAVEDATA("LevelPortal", "7");
    Load();
    EXPECT_EQ(inven().GetMoney(MoneyType::Gold).Get(), 1000);
    EXPECT_EQ(inven().GetMoney(MoneyType::Ruby).Get(), 5);
    EXPECT_EQ(inven().LevelDungeon, 2);
    EXPECT_EQ(inven().LevelPortal, 7);
}

TEST_F(Inventory, SpendingStopsAtZero) {
    Load();
    Money& gold = inven().GetMoney(MoneyType::Gold);
    EXPECT_TRUE(gold.AddValue(-1000, true));
    EXPECT_EQ(gold.Get(), 0);
    // A spend that would go below zero is refused whole and leaves the balance as it was.
    EXPECT_FALSE(gold.AddValue(-1, true));
    EXPECT_EQ(gold.Get(), 0);
    // The balance is in the store already, without a call to SaveData.
    EXPECT_EQ(DataManager::LOADDATA("Gold", ""), "0");

    Global::isCheatNoMoney = true;
    // With the cheat on, a spend that cannot be covered succeeds, yet the balance still stops at
    // zero.
    EXPECT_TRUE(gold.AddValue(-50, true));
    EXPECT_EQ(gold.Get(), 0);
    EXPECT_TRUE(gold.AddValue(engine::BigInt::Parse("99999999999999999999999").value(), false));
    EXPECT_EQ(gold.Get().ToString(), "99999999999999999999999");  // past 64 bits without wrapping
}

TEST_F(Inventory, ProgressComesBackAfterARestartAndUnknownItemsAreDropped) {
    Load();
    inven().GetItem(DataManager::item.FindItem(501));
    inven().deliveryList.list[0]->exp = 42;
    inven().weaponList.list[0]->reinforce = 3;
    inven().GetMoney(MoneyType::Gold).AddValue(engine::BigInt::Parse("123456789012345678901").value(), false);
    inven().LevelPortal = 9;
    // The shield text below is written after this save, so that it is what the next load reads.
    inven().SaveData();
    // A save from a build whose table had another weapon.
    DataManager::SAVEDATA("ShieldData",
                          R"({"list":[{"id":201,"reinforce":1},{"id":999,"reinforce":4}],"saveKey":"ShieldData"})");

    DataManager::Store()->EncodeDeferred();  // as a restart does, before the lists it reads go
    // Fresh objects take all progress out of memory, so whatever Load brings back comes from the
    // store or the tables.
    DataManager::inven = Inven();
    DataManager::item = Item();
    Load();
    EXPECT_EQ(inven().deliveryList.list.at(0)->exp, 42);
    EXPECT_EQ(inven().weaponList.list.at(0)->reinforce, 3);
    // Attack and picture are not saved; they are worked out again from the table row and the
    // restored level, here 10 + 3 × 2 = 16.
    EXPECT_EQ(inven().weaponList.list.at(0)->atk, 10 + 3 * 2);
    EXPECT_EQ(inven().weaponList.list.at(0)->imageName, "pic");
    ASSERT_EQ(inven().shieldList.list.size(), 1u);
    EXPECT_EQ(inven().shieldList.list[0]->hp, 100 + 5);
    // The sum includes the 1000 gold the game started with.
    EXPECT_EQ(inven().GetMoney(MoneyType::Gold).Get().ToString(), "123456789012345679901");
    EXPECT_EQ(inven().LevelPortal, 9);
}

TEST_F(Inventory, StoredListsHoldOnlyTheProgressMembers) {
    Load();
    inven().weaponList.Save();
    // The exact text pins the save format, so renaming, adding or reordering a member fails here.
    // Stats such as attack are absent because loading derives them.
    EXPECT_EQ(
        DataManager::LOADDATA("WeaponData", ""),
        R"({"list":[{"id":101,"reinforce":2,"reinforceRestore":0,"isRankUp":false,"exp":0}],"saveKey":"WeaponData"})");
}

TEST_F(Inventory, GettingAnOwnedItemKeepsItsLevel) {
    Load();
    inven().weaponList.list[0]->reinforce = 3;
    inven().GetItem(DataManager::item.FindItem(101));
    EXPECT_EQ(inven().weaponList.list.size(), 1u);
    EXPECT_EQ(inven().weaponList.list[0]->reinforce, 3);

    // An item not yet owned goes to the end of the list at its starting level and is stored at
    // once.
    inven().GetItem(DataManager::item.FindItem(103));
    ASSERT_EQ(inven().weaponList.list.size(), 2u);
    EXPECT_EQ(inven().weaponList.list[1]->id, 103);
    EXPECT_EQ(inven().weaponList.list[1]->reinforce, 0);
    EXPECT_NE(DataManager::LOADDATA("WeaponData", "").find("103"), std::string::npos);
}

TEST_F(Inventory, ARankUpPutsTheSuccessorBeforeTheMarkedOriginal) {
    Load();
    // A copy of the pointer, not a reference to the slot, because RankUp puts the successor at
    // index 0.
    ItemPtr before = inven().weaponList.list[0];
    before->exp = 17;
    ItemPtr after = DataManager::item.MakeFresh(before->rankup_item_id);
    inven().RankUp(before, after);
    ASSERT_EQ(inven().weaponList.list.size(), 2u);
    EXPECT_EQ(inven().weaponList.list[0]->id, 102);
    EXPECT_EQ(inven().weaponList.list[0]->exp, 17);
    EXPECT_TRUE(inven().weaponList.list[1]->isRankUp);
    EXPECT_EQ(inven().GetRankupNum(), 1);
    EXPECT_EQ(inven().GetItemNum(ItemKind::WEAPON), 1);  // one sort order
    // The original's 2 levels still count, although it is ranked up; the successor and the shield
    // are at level 0.
    EXPECT_EQ(inven().GetLevelupNum(), 2 + 0 + 0);
    EXPECT_EQ(inven().GetItemNum(ItemKind::RUNE), 0);

    // Totals over a list leave the ranked-up original out.
    ItemData total;
    // Starting from 1 shows that the list is added to the total and does not replace it.
    total.atk = 1;
    Inven::AddItemData(total, inven().weaponList);
    EXPECT_EQ(total.atk, 1 + inven().weaponList.list[0]->atk);
    EXPECT_EQ(total.hp, inven().weaponList.list[0]->hp);
}

TEST_F(Inventory, TheShopListsOnlyWhatCanStillBeObtained) {
    Load();
    auto weapons = DataManager::item.GetBuyItemList(ItemKind::WEAPON, ItemCategory::None);
    // Weapon 101 is owned and 102 is not on sale, which leaves 103.
    ASSERT_EQ(weapons.size(), 1u);
    EXPECT_EQ(weapons[0]->id, 103);
    // The costume is listed although its row lacks the sale mark that weapons need; owning it
    // takes it off the list.
    EXPECT_EQ(DataManager::item.GetBuyItemList(ItemKind::COSTUME, ItemCategory::None).size(), 1u);
    inven().GetItem(DataManager::item.FindItem(701));
    EXPECT_TRUE(DataManager::item.GetBuyItemList(ItemKind::COSTUME, ItemCategory::None).empty());
}

}  // namespace
