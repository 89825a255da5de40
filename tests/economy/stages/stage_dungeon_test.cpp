/*
 * Loads small stage and dungeon tables and checks stage lookup, monster growth, daily entries,
 * saved progress and rewards over a range of stages. A dungeon names a normal and a boss group,
 * and the stage rows of those groups supply its growth and rewards. The fixture loads only the
 * stages; each test that needs dungeons loads them itself, so it can store a save beforehand.
 * Entry tests move the wall clock, as the reset is worked out from it.
 */
#include "economy/creatures/object_data.h"
#include "economy/economy_fixture.h"
#include "economy/rewards/reward.h"
#include "economy/stages/dungeon_data.h"
#include "economy/stages/stage_data.h"
#include "platform/core/date_time.h"

namespace {

using economy_test::Row;

/// A "Stage" row: area, group, sub-group, stage range, growth per step and steps.
std::vector<std::string> StageRow(int id, int area, int group, int start, int end, int frequency,
                                  std::map<int, std::string> more = {}) {
    // An end of 0 does not limit a row: the rows of groups 1001 and 1002 still apply at stage 15.
    // A frequency of 0 means the row has no step length.
    std::map<int, std::string> cells = {{0, std::to_string(id)},
                                        {1, std::to_string(area)},
                                        {2, std::to_string(group)},
                                        {4, ""},
                                        {6, ""},
                                        {7, std::to_string(start)},
                                        {8, std::to_string(end)},
                                        {15, "100"},
                                        {16, "10"},
                                        {18, "1000"},
                                        {19, "50"},
                                        {20, std::to_string(frequency)},
                                        {38, "map"},
                                        {39, "bgm"}};
    // Applied last, so a cell from the caller wins over a default for the same column.
    for (auto& [c, v] : more)
        cells[c] = v;
    return Row(49, cells);
}

/// A "Dungeon" row; limit 0 means unlimited entries.
std::vector<std::string> DungeonRow(int id, int normalGroup, int bossGroup, int limit) {
    // The flag in column 14 and the number in column 15 both follow from limit, so they cannot
    // disagree. A group of 0 means the dungeon has none.
    return Row(35, {{0, std::to_string(id)},
                    {1, "1"},
                    {4, "7200001"},
                    {7, "img"},
                    {8, std::to_string(normalGroup)},
                    {9, std::to_string(bossGroup)},
                    {14, limit ? "1" : "0"},
                    {15, std::to_string(limit)},
                    {16, ""},
                    {18, ""},
                    {22, ""},
                    {26, ""},
                    {34, ""}});
}

struct Stages : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        // The first two rows are the field, the next two the normal and boss groups of dungeon 1.
        // Tests reach them by position in fieldStages and dungeonStages, so their order matters.
        std::vector<std::vector<std::string>> rows = {
            StageRow(1, 1, 100, 1, 10, 3, {{46, "100"}, {47, "10"}, {48, "10"}}),
            StageRow(2, 1, 100, 11, 20, 0),
            StageRow(3, 2, 1001, 1, 0, 0),
            StageRow(4, 2, 1002, 1, 0, 5, {{36, "1"}}),
        };
        // The filler belongs to group 9000, which no dungeon names; it also serves as another
        // dungeon's stages.
        while (rows.size() < 196)
            rows.push_back(StageRow(int(rows.size()) + 1, 2, 9000, 1, 1, 0));
        WriteTable("Stage", rows);
        WriteTable("Dungeon", {DungeonRow(1, 1001, 1002, 0), DungeonRow(2, 0, 0, 3), DungeonRow(3, 0, 0, 0),
                               DungeonRow(4, 0, 0, 0)});
        // Only the time of day, 05:00, matters here; the date of a reset comes from the day of the
        // entry.
        Global::T_Dungeon_Reset_Time = "2020-01-01 05:00:00";
        DataManager::stage.LoadData();
    }
    // Shifts the wall clock by the distance to the wanted time, backwards too.
    void SetNow(const engine::DateTime& t) { clock.ShiftWallClock(t.LocalSeconds() - clock.LocalSeconds()); }
    TDungeon& dungeon() { return DataManager::dungeon; }
};

TEST_F(Stages, FieldRowsCoverTheirRangesAndAutomaticPlayGrowsInSteps) {
    EXPECT_EQ(DataManager::stage.GetFieldData(15)->id, 2);
    // The field rows end at stage 20, and a stage beyond them falls to the last row.
    EXPECT_EQ(DataManager::stage.GetFieldData(5000)->id, 2);
    EXPECT_EQ(DataManager::stage.GetStageArea(1001), StageArea::Dungeon);
    EXPECT_EQ(DataManager::stage.GetStageArea(100), StageArea::Field);
    // A copy, so that moving its end to 21 brings a third price step into reach without changing
    // the loaded table.
    StageData row = DataManager::stage.fieldStages[0];
    row.field_end_num = 21;
    struct Case {
        int stage;
        int64_t cost;
    } cases[] = {{1, 100}, {10, 100}, {11, 110}, {20, 110}, {21, 120}};
    // The price steps are (stage - 1) / 10: stage 20 gives 1 and costs 110, stage 21 gives 2 and
    // costs 120.
    int64_t cost = 0;
    for (auto c : cases) {
        ASSERT_TRUE(row.GetAutoBattleCost(c.stage, cost));
        EXPECT_EQ(cost, c.cost) << c.stage;
    }
    // Past the end of the row there is no price, and the call says so instead of using the last
    // one.
    EXPECT_FALSE(row.GetAutoBattleCost(22, cost));
}

TEST_F(Stages, MonstersGrowByWholeStepsOfTheirRow) {
    // The dungeons must be loaded before cloning, since growth on a dungeon row depends on whether
    // its group belongs to an infinite dungeon.
    dungeon().LoadData();
    ObjectData monster;
    monster.hp = 10;
    monster.atk = 1;
    const auto& field = DataManager::stage.fieldStages;
    // Stage 7 with a step every 3 stages: (7 - 1) / 3 = 2 steps of 100.
    EXPECT_EQ(monster.Clone(7, field[0]).hp, 10 + 2 * 100);
    // Stage 50 is held to the row's end of 10, so (10 - 1) / 3 = 3 steps; stage 0, below the
    // start, gives none.
    EXPECT_EQ(monster.Clone(50, field[0]).hp, 10 + 3 * 100);
    EXPECT_EQ(monster.Clone(0, field[0]).hp, 10);
    EXPECT_EQ(monster.Clone(15, field[1]).hp, 10);  // no growth frequency
    const auto& dungeonRows = DataManager::stage.dungeonStages;
    EXPECT_EQ(monster.Clone(9, dungeonRows[0]).hp, 10 + 100);  // an infinite-dungeon row without frequency: one step
    ObjectData boss = monster;
    // Type 2 makes it a boss, which grows by the boss row's frequency.
    boss.type = 2;
    EXPECT_EQ(boss.Clone(9, dungeonRows[1]).atk, 1 + 50);  // (9 + 1 - 1) / 5 = 1 boss step
    EXPECT_EQ(boss.Clone(9, dungeonRows[2]).atk, 1);       // another dungeon's stages stay as they are
}

TEST_F(Stages, EntriesResetAtTheNextDaysResetTime) {
    dungeon().LoadData();
    struct Case {
        // Entries at 23:00 and at 01:00 on one day share a reset, 05:00 on the next day. The early
        // entry is not reset four hours later.
        engine::DateTime entered;
        engine::DateTime reset;
    } cases[] = {{engine::DateTime(2026, 3, 1, 23, 0), engine::DateTime(2026, 3, 2, 5, 0)},
                 {engine::DateTime(2026, 3, 1, 1, 0), engine::DateTime(2026, 3, 2, 5, 0)}};
    for (auto c : cases) {
        DungeonData& d = dungeon().FindDungeon(2);
        // Clears what the case before left, or its reset time would carry over into this one.
        d.enter_num = 0;
        d.limit_time.clear();
        SetNow(c.entered);
        d.Enter();
        d.Enter();
        EXPECT_EQ(d.limit_time, c.reset.ToString());
        SetNow(c.reset);
        // IsOpen tells whether the reset has come due, not whether an entry is left: it is false
        // here with only 2 of 3 used. When it is due, the same call sets enter_num back to 0.
        EXPECT_FALSE(d.IsOpen());     // due only once the moment has passed
        SetNow(c.reset.AddDays(-3));  // the clock set back never resets
        EXPECT_FALSE(d.IsOpen());
        EXPECT_EQ(d.enter_num, 2);
        SetNow(c.reset.AddSeconds(1));
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.enter_num, 0);
    }
    DungeonData& unlimited = dungeon().FindDungeon(3);
    unlimited.Enter();
    unlimited.Enter();
    EXPECT_EQ(unlimited.enter_num_record, 1);  // an unlimited dungeon counts its first entry of a day
    // Two cases of two entries each make 4: the record keeps counting across resets, unlike
    // enter_num.
    EXPECT_EQ(dungeon().FindDungeon(2).enter_num_record, 4);
    // The 4 entries of dungeon 2 and the 1 counted for dungeon 3.
    EXPECT_EQ(dungeon().GetTotalDungeonEnterNum(), 5);

    unlimited.limit_time = "31/02/2026 5:00";
    EXPECT_TRUE(unlimited.IsOpen());  // a reset time that cannot be read counts as due
}

TEST_F(Stages, ASweepAtTheDailyLimitDoesNothing) {
    dungeon().LoadData();
    DungeonData& d = dungeon().FindDungeon(2);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(d.Sweep());
    // A refused sweep leaves the count at 3 instead of pushing it past the limit.
    EXPECT_FALSE(d.Sweep());
    EXPECT_EQ(d.enter_num, 3);
    // Past the reset the next sweep goes through at once, without waiting for the clock's tick.
    SetNow(engine::DateTime::Parse(d.limit_time)->AddSeconds(1));
    // Sweep applies a due reset itself before testing the limit, so the count ends at 1, not 4.
    EXPECT_TRUE(d.Sweep());
    EXPECT_EQ(d.enter_num, 1);
}

TEST_F(Stages, ProgressComesBackMergedWithTheRows) {
    // Id 9 has no row in the table and is dropped. Id 3 is kept, and rows 1, 2 and 4 are added
    // behind it, which gives the four records.
    DataManager::SAVEDATA("Dungeon", R"({"list":[{"id":9,"highStage":4},{"id":3,"highStage":12,"isAuto":true}]})");
    DataManager::SAVEDATA("DungeonSpeed", "2");
    dungeon().LoadData();
    ASSERT_EQ(dungeon().dungeons.list.size(), 4u);
    EXPECT_EQ(dungeon().dungeons.list[0].id, 3);  // saved records first, new rows after
    EXPECT_EQ(dungeon().FindDungeon(3).highStage, 12);
    // The save holds no name, so this comes from the table row merged into the saved record.
    EXPECT_EQ(dungeon().FindDungeon(3).nameid, 7200001);
    EXPECT_FLOAT_EQ(dungeon().gameSpeed, 2);
    dungeon().FindDungeon(1).portalStage = 6;
    dungeon().damage.best = 99;
    dungeon().SaveData();
    // A second object filled from storage alone shows what SaveData wrote, the damage record
    // included.
    TDungeon again;
    again.LoadData();
    EXPECT_EQ(again.FindDungeon(1).portalStage, 6);
    EXPECT_EQ(again.damage.best, 99);
    EXPECT_TRUE(again.IsInifiniteDungeonStage(1002));
    // Dungeons 2 to 4 have 0 in both group columns, and that must not turn group 0 into an
    // infinite dungeon.
    EXPECT_FALSE(again.IsInifiniteDungeonStage(0));
}

TEST_F(Stages, ARangePaysBossRowsOnBossStagesAndNormalRowsOnTheRest) {
    // The boss row names reward 1 with 1000 gold, the normal row is left with reward 0 and its 10,
    // so the total shows which row paid how often.
    std::vector<std::vector<std::string>> rewards = {Row(20, {{0, "0"}, {3, ""}, {5, "10"}, {17, ""}, {18, ""}}),
                                                     Row(20, {{0, "1"}, {3, ""}, {5, "1000"}, {17, ""}, {18, ""}})};
    while (rewards.size() < 82)
        rewards.push_back(Row(20, {{0, std::to_string(rewards.size() + 100)}, {3, ""}, {17, ""}, {18, ""}}));
    WriteTable("Reward", rewards);
    std::vector<std::vector<std::string>> items;
    while (items.size() < 174)
        items.push_back({"5000", "1", "1"});
    WriteTable("Reward_Item_Group", items);
    DataManager::reward.LoadData();
    dungeon().LoadData();
    DungeonData& d = dungeon().FindDungeon(1);
    d.boss_stage_frequency = 5;
    // Both ends count: of stages 1 to 15, the boss row pays 5, 10 and 15 and the normal row the
    // other 12.
    RangedReward paid = d.GatherRangedReward(1, 15);
    EXPECT_EQ(paid.money[MoneyType::Gold], 12 * 10 + 3 * 1000);
    EXPECT_TRUE(paid.runes.empty());
    // Without a boss frequency no stage is told apart: both rows pay every stage.
    d.boss_stage_frequency = 0;
    EXPECT_EQ(d.GatherRangedReward(1, 15).money[MoneyType::Gold], 15 * 10 + 15 * 1000);
}

}  // namespace
