/*
 * Writes small reward and lucky box tables, loads them through the global DataManager and checks
 * what a cleared stage pays. The fixture fills the tables before reward.LoadData reads them, then
 * makes the gold and ruby purses that payments go into. The tests share that global state, so
 * amounts add up within a test and the balances checked at the end depend on the calls made
 * before.
 */
#include "economy/rewards/reward.h"

#include "economy/economy_fixture.h"
#include "economy/rewards/lucky_box.h"

namespace {

using economy_test::Row;

struct Rewards : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        // Reward 1: 100 gold growing 10 % every 5 stages, 20 experience growing 50 %, 7 rubies every 10th stage,
        // drop group 1000. Reward 2: rubies on every stage.
        std::vector<std::vector<std::string>> rows = {
            Row(20, {{0, "1"},
                     {3, ""},
                     {4, "20"},
                     {5, "100"},
                     {10, "50"},
                     {11, "10"},
                     {12, "5"},
                     {13, "7"},
                     {14, "10"},
                     {17, ""},
                     {18, ""},
                     {19, "1000"}}),
            Row(20, {{0, "2"}, {3, ""}, {13, "3"}, {14, "-1"}, {17, ""}, {18, ""}}),
        };
        // Filler ids start at 102, clear of rewards 1 and 2 and of id 77, which a test needs to be
        // absent.
        while (rows.size() < 82)
            rows.push_back(Row(20, {{0, std::to_string(rows.size() + 100)}, {3, ""}, {17, ""}, {18, ""}}));
        WriteTable("Reward", rows);
        std::vector<std::vector<std::string>> items = {{"1000", "501", "100"}, {"0", "502", "200"}};
        while (items.size() < 174)
            items.push_back({"2000", "600", "1"});
        WriteTable("Reward_Item_Group", items);
        WriteTable("Lucky_Box", {{"1", "1", "10", "50", "a"},
                                 {"2", "2", "1", "30", "b"},
                                 {"3", "3", "5", "20", "c"},
                                 {"4", "1", "1", "0", "d"},
                                 {"5", "1", "1", "0", "e"},
                                 {"6", "1", "1", "0", "f"}});
        DataManager::reward.LoadData();
        for (MoneyType t : {MoneyType::Gold, MoneyType::Ruby})
            DataManager::inven.money.emplace(t, Money(t));
    }
};

TEST_F(Rewards, CurrenciesGrowByWholeStepsAndRubiesComeOnTheirStages) {
    RewardData& r = DataManager::reward.FindReward(1);
    // Gold grows by whole steps of (stage - 1) / 5: stage 5 is still at step 0, stage 6 at step 1,
    // stage 11 at step 2. Growth is linear on the base, 100 + 2 * 10 = 120, not 121.
    for (auto [stage, gold] : {std::pair{5, 100}, {6, 110}, {11, 120}})
        EXPECT_EQ(DataManager::reward.FindRewardGold(1, stage), gold) << stage;
    EXPECT_EQ(r.GetSpecialReward(9), 0);
    EXPECT_EQ(r.GetSpecialReward(20), 7);
    EXPECT_EQ(DataManager::reward.FindReward(2).GetSpecialReward(13), 3);
    // GetSpecialReward credits the purse besides returning the amount, so the three calls above
    // leave 0 + 7 + 3 = 10.
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Ruby).Get(), 10);
    EXPECT_THROW(DataManager::reward.FindReward(77), std::out_of_range);
}

TEST_F(Rewards, RollsWalkTheSharesInOrder) {
    auto& group = DataManager::reward.itemGroup.at(1000);
    ASSERT_EQ(group.size(), 2u);  // the second row leaves its group cell at 0
    auto share = [](const RewardItemData& d) { return int64_t(d.drop_percentage); };
    // Shares of 100 and 200 cover rolls 0 to 99 and 100 to 299; a roll past their sum picks
    // nothing and gives -1.
    for (auto [roll, index] : {std::pair{0, 0}, {99, 0}, {100, 1}, {299, 1}, {300, -1}})
        EXPECT_EQ(PickCovering(group, roll, share), index) << roll;

    LuckyBox boxes;
    // The third share is 10 here instead of the fixture's 20, so the shares add up to 90 only.
    // Rolls 90 to 99 pass them all and must still give a box, the first one.
    WriteTable("Lucky_Box", {{"1", "1", "10", "50", "a"},
                             {"2", "2", "1", "30", "b"},
                             {"3", "3", "5", "10", "c"},
                             {"4", "1", "1", "0", "d"},
                             {"5", "1", "1", "0", "e"},
                             {"6", "1", "1", "0", "f"}});
    boxes.LoadData();
    for (auto [roll, id] : {std::pair{0, 1}, {49, 1}, {50, 2}, {79, 2}, {80, 3}, {89, 3}, {90, 1}, {99, 1}})
        EXPECT_EQ(boxes.Pick(roll).id, id) << roll;
}

TEST_F(Rewards, AStageClearPaysTheHeroAndCredits) {
    WriteItems({economy_test::ItemRow(101, 1, 1, 1, {{8, "2"}})});
    LoadItemTables();
    DataManager::TChar.LoadData();
    DataManager::character.LoadData("CharacterData", SkillTarget::Character);
    // Stage 11 lies two whole steps up for both payments. The hero has to be loaded by now, as the
    // experience goes straight into its objectData.
    DataManager::reward.GetFixedReward(1, DataManager::character, 11);
    EXPECT_EQ(DataManager::character.objectData.exp, 20 + 2 * 10);
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Gold).Get(), 120);
    // No save is called here: the payment itself stores the new balance, as plain digits.
    EXPECT_EQ(DataManager::LOADDATA("Gold", ""), "120");
}

}  // namespace
