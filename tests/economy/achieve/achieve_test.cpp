/*
 * Drives achievements from a small generated table: reports raise the counters, claims take the
 * target off and open dependent rows, and saving and loading bring progress back. The fixture
 * writes the table before each test, but a test calls LoadData itself, so it can change the table
 * or the saved text first. The achievement object is the static one in DataManager, shared by the
 * fixture's helpers and the save code.
 */
#include "economy/achieve/achieve.h"

#include "economy/economy_fixture.h"

namespace {

using economy_test::Row;

/// An "Achieve" row: id, type, repeat, initially active, category, target, prerequisite, reward and the cells given.
std::vector<std::string> AchieveRow(int id, int type, bool repeat, bool active, int category, int target,
                                    std::map<int, std::string> more = {}) {
    std::map<int, std::string> cells = {{0, std::to_string(id)},
                                        {1, std::to_string(type)},
                                        {2, repeat ? "1" : "0"},
                                        {3, active ? "1" : "0"},
                                        {4, std::to_string(category)},
                                        {5, ""},
                                        {6, ""},
                                        {7, "6000001"},
                                        {8, std::to_string(target)},
                                        {9, ""},
                                        {22, ""},
                                        {23, ""}};
    // Given cells replace the defaults, which is how the filler rows below overwrite the title in
    // cell 7.
    for (auto& [c, v] : more)
        cells[c] = v;
    return Row(25, cells);
}

constexpr int kMission = 1, kNormalMonster = 3, kBossMonster = 4, kItemLevel = 1;

struct Achievements : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        Write({});
    }
    // Rows 1 to 7 are the ones under test. Cell 13 holds the item a row counts, cell 18 the row
    // that must be claimed first, and cell 24 marks a row as disabled.
    void Write(std::vector<std::vector<std::string>> extra) {
        std::vector<std::vector<std::string>> rows = {
            AchieveRow(1, kMission, false, true, kNormalMonster, 3),
            AchieveRow(2, kMission, true, true, kNormalMonster, 100),
            AchieveRow(3, kMission, false, true, kItemLevel, 5, {{13, "7"}}),
            AchieveRow(4, kMission, false, true, kItemLevel, 5, {{13, "8"}}),
            AchieveRow(5, kMission, false, false, kNormalMonster, 1, {{18, "1"}}),             // after row 1
            AchieveRow(6, kMission, false, false, kNormalMonster, 1, {{18, "1"}, {24, "1"}}),  // ... disabled
            AchieveRow(7, kMission, false, true, kBossMonster, 2, {{20, "2"}, {21, "30"}}),    // pays 30 rubies
        };
        for (auto& r : extra)
            rows.push_back(r);
        // Fills the table up to 1125 rows. Extra rows take the place of filler, so the total stays
        // the same as long as they fit.
        for (int id = 100; rows.size() < 1125; ++id)
            rows.push_back(AchieveRow(id, kMission, false, false, 35, 1, {{7, "0"}}));  // no title: dropped
        WriteTable("Achieve", rows);
    }
    Achieve& achieve() { return DataManager::achieve; }
    // Dereferences the lookup without a check, so it may be used only with ids that survive
    // loading.
    AchieveData& Row(int id) { return *achieve().Find(id); }
};

TEST_F(Achievements, OneTimeRowsStopAtTheirTargetAndLightTheAlarm) {
    achieve().LoadData();
    EXPECT_EQ(achieve().achieveList.list.size(), 7u);
    // One report feeds both monster rows: row 1 stops at its target of 3, while row 2 takes all 5
    // towards 100.
    achieve().AddValue(5, AchieveCategory::NormalMonster, 0, false);
    EXPECT_EQ(Row(1).value(), 3);
    EXPECT_EQ(Row(2).value(), 5);  // repeatable rows keep counting
    EXPECT_TRUE(achieve().missionAlarm);
    achieve().AddValue(5, AchieveCategory::NormalMonster, 0, false);
    EXPECT_EQ(Row(1).value(), 3);
    EXPECT_EQ(Row(1).saveValue, "3");
}

TEST_F(Achievements, ReportsReachOnlyTheirTargetAndSetOnlyRaises) {
    achieve().LoadData();
    // Only row 3 counts item 7, so row 4, which counts item 8, stays at 0.
    achieve().SetValue(4, AchieveCategory::ItemLevel, 7, false);
    EXPECT_EQ(Row(3).value(), 4);
    EXPECT_EQ(Row(4).value(), 0);
    // A lower value than the stored 4 is ignored.
    achieve().SetValue(2, AchieveCategory::ItemLevel, 7, false);
    EXPECT_EQ(Row(3).value(), 4);
    // Target 0 is not tied to one item, so the report also reaches row 4 although that row counts
    // item 8.
    achieve().SetValue(4, AchieveCategory::ItemLevel, 0, false);
    EXPECT_EQ(Row(4).value(), 4);
    achieve().AddValue(3, AchieveCategory::BossMonster, 99, false);  // no such target: only the count grows
    EXPECT_EQ(achieve().bossCount, 3);
    EXPECT_EQ(Row(7).value(), 0);
}

TEST_F(Achievements, ClaimsPayTakeTheTargetOffAndOpenTheNextRows) {
    achieve().LoadData();
    // Row 7 pays in rubies, so the balance is put in place before the claim and read back at the
    // end.
    DataManager::inven.money.emplace(MoneyType::Ruby, Money(MoneyType::Ruby));
    // Row 1 is held at 3 and row 2 reaches 250. Two claims of 100 leave 150 and then 50, and the
    // repeatable row is still not done.
    achieve().AddValue(250, AchieveCategory::NormalMonster, 0, false);
    Row(2).GetReward();
    EXPECT_EQ(Row(2).value(), 150);
    Row(2).GetReward();
    EXPECT_EQ(Row(2).value(), 50);
    EXPECT_FALSE(Row(2).isDone);

    EXPECT_FALSE(Row(5).isActive);
    // Rows 5 and 6 both wait for row 1 and open with this claim, not when its target was reached.
    Row(1).GetReward();
    EXPECT_TRUE(Row(1).isDone);
    EXPECT_TRUE(Row(5).isActive);
    EXPECT_FALSE(Row(5).isDone);
    EXPECT_TRUE(Row(6).isActive);
    EXPECT_TRUE(Row(6).isDone);  // a disabled row finishes as soon as it opens

    achieve().AddValue(2, AchieveCategory::BossMonster, 0, false);
    Row(7).GetReward();
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Ruby).Get(), 30);
}

TEST_F(Achievements, ProgressComesBackAndRemovedRowsDrop) {
    achieve().LoadData();
    achieve().AddValue(2, AchieveCategory::NormalMonster, 0, false);
    achieve().highStage = 40;
    achieve().SaveData();
    std::string saved = DataManager::LOADDATA("Achieve", "");
    // Both counters are stored as strings, while the id and the flags are plain JSON values.
    EXPECT_NE(saved.find(R"({"saveValue":"2","currentValue":"2","id":1,"isDone":false,"isActive":true})"),
              std::string::npos);

    Write({});
    // A fresh object drops the progress held in memory, so what is checked below can come only
    // from the saved text.
    DataManager::achieve = Achieve();
    auto text = DataManager::LOADDATA("Achieve", "");
    // The six characters replaced are the key, the colon and the digit 4, which turns the saved
    // row 4 into row 4444.
    text.replace(text.find(R"("id":4)"), 6, R"("id":4444)");  // a row the table no longer has
    DataManager::SAVEDATA("Achieve", text);
    achieve().LoadData();
    EXPECT_EQ(achieve().highStage, 40);
    EXPECT_EQ(Row(1).value(), 2);
    EXPECT_EQ(achieve().Find(4444), nullptr);
    EXPECT_EQ(Row(4).value(), 0);  // the table's row starts again
}

TEST_F(Achievements, ABurstOfReportsStoresOnce) {
    // The manager hosts the debounced save. Its own start-up stops at the first table this fixture lacks, which
    // leaves it in place as the host.
    try {
        engine::Object::Create("DataManager")->AddComponent<DataManager>();
    } catch (const std::exception&) {
    }
    ASSERT_NE(DataManager::I(), nullptr);
    achieve().LoadData();
    int saves = 0;
    // The refresh event serves as the counter of stores: it must stay silent during the burst and
    // fire once afterwards.
    achieve().onRefresh.Add([&] { ++saves; });
    // The last argument is true here, unlike in the other tests, so each report asks for a save.
    for (int i = 0; i < 3; ++i)
        achieve().AddValue(1, AchieveCategory::NormalMonster, 0, true);
    EXPECT_EQ(saves, 0);
    // Ten frames of 0.02 advance the clock by 0.2, enough for the delayed save to run.
    for (int frame = 0; frame < 10; ++frame)
        world.Frame(0.02);
    EXPECT_EQ(saves, 1);
    EXPECT_NE(DataManager::LOADDATA("Achieve", "").find(R"("saveValue":"3")"), std::string::npos);
}

}  // namespace
