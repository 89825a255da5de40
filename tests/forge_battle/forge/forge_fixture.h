#pragma once
// A forge on its own: the item tables, an inventory with gold and rubies, and the tab's component on a bare object
// (no screen), so that a test drives its handlers and frames directly.

#include "economy/economy_fixture.h"
#include "economy/shop/shop.h"
#include "forge_battle/forge/tab_reinforce.h"
#include "platform/core/object.h"

namespace forge_test {

using economy_test::ItemRow;

struct ForgeTest : economy_test::EconomyTest {
    TabReinforce* tab = nullptr;
    /// A test's own fixture adds its tables and item rows here, before anything is read.
    virtual void MoreTables(std::vector<std::vector<std::string>>& items) { (void)items; }

    void SetUp() override {
        EconomyTest::SetUp();
        std::vector<std::vector<std::string>> items = {
            ItemRow(101, 1, 1, 1, {{8, "2"}, {20, "102"}}),  // worn from the start; ranks up into 102
            ItemRow(102, 1, 2, 1),                           // its successor
            ItemRow(103, 1, 1, 2, {{8, "1"}, {20, "999"}}),  // owned; its successor is missing
            ItemRow(104, 1, 1, 3, {{8, "1"}, {30, "0"}}),    // owned; levels by no payment
            ItemRow(201, 2, 1, 4, {{8, "2"}}),               // the worn shield
        };
        MoreTables(items);
        WriteItems(items);
        Global::T_START_GOLD = 1000;
        Global::T_START_RUBY = 100;
        LoadItemTables();
        DataManager::inven.LoadData();
        tab = engine::Object::Create("Forge")->AddComponent<TabReinforce>();
        tab->smithData = DataManager::blacksmith.data;
        tab->ChangeSelectItem(DataManager::inven.FindItemData(101));
    }

    void Frames(int n, float seconds = 0.1f) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(seconds);
            world.Frame(seconds);
        }
    }
    engine::BigInt Gold() { return DataManager::inven.GetMoney(MoneyType::Gold).Get(); }
    engine::BigInt Ruby() { return DataManager::inven.GetMoney(MoneyType::Ruby).Get(); }
};

}  // namespace forge_test
