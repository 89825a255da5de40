/*
 * Checks two developer tools that act on the game's static state: the wipe of saved data and the
 * toggles for experience and spending. The wipe test saves, erases, then tries both later write
 * paths to show that neither puts anything back. The fixture loads one item row and the inventory
 * first, so there is something to save.
 */
#include <gtest/gtest.h>

#include "economy/economy_fixture.h"
#include "economy/inventory/inven.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "platform/core/object.h"
#include "platform/ui/label.h"

namespace {

using economy_test::ItemRow;

struct DeveloperOperations : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        WriteItems({ItemRow(101, 1, 1, 1, {{8, "2"}})});
        LoadItemTables();
        DataManager::inven.LoadData();
    }
    engine::Label* MakeLabel() { return engine::Object::Create("Label")->AddComponent<engine::Label>(); }
};

TEST_F(DeveloperOperations, TheWipeEmptiesTheStoreAndNothingWrittenAfterItBringsTheSaveBack) {
    DataManager::inven.SaveData();
    // Without this check the empty reads below would also pass if nothing had ever been saved.
    ASSERT_NE(DataManager::LOADDATA("Gold", ""), "");

    DataManager::RemoveData();
    EXPECT_TRUE(world.QuitRequested());
    EXPECT_EQ(DataManager::LOADDATA(DataManager::ALL_KEYS, ""), "");
    // What the game stores as it shuts down, or on a change before it does, is dropped.
    DataManager::inven.GetMoney(MoneyType::Gold).AddValue(5, true);
    DataManager::OnApplicationQuit();
    EXPECT_EQ(DataManager::LOADDATA("Gold", ""), "");
    EXPECT_EQ(DataManager::LOADDATA(DataManager::ALL_KEYS, ""), "");
}

TEST_F(DeveloperOperations, TheSwitchesFlipAndSayHowTheyStand) {
    engine::Label* label = MakeLabel();
    DataManager::ChangeExp(label);
    EXPECT_EQ(Global::T_EXP, 100000);
    EXPECT_EQ(label->GetText(), "경험치 : x100000");
    DataManager::ChangeExp();
    // The second call passes no label, so the switch has to flip without one to write on.
    EXPECT_EQ(Global::T_EXP, 1);

    DataManager::CheatMoney(label);
    EXPECT_TRUE(Global::isCheatNoMoney);
    EXPECT_EQ(label->GetText(), "소모골드없음");
    DataManager::CheatMoney(label);
    EXPECT_FALSE(Global::isCheatNoMoney);
    EXPECT_EQ(label->GetText(), "소모골드있음");
}

}  // namespace
