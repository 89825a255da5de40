/*
 * Checks what happens to saved data when the game starts: duplicates are mended and refunded,
 * compensation codes are paid once, old saves are migrated and all progress survives a restart.
 * The small fixtures write a few table rows and hand-made saves, then call the loading steps
 * themselves. ShippedContent runs the full LoadEverything over the real tables. Its restarts throw
 * away the static containers and load them again from the same store, so what comes back must have
 * been saved. Tables have to be loaded before the saves that refer to their rows.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "economy/achieve/achieve.h"
#include "economy/artifacts/artifact.h"
#include "economy/crafting/craft.h"
#include "economy/creatures/npc.h"
#include "economy/creatures/t_random_object.h"
#include "economy/deliveries/delivery.h"
#include "economy/economy_fixture.h"
#include "economy/rewards/lucky_box.h"
#include "economy/rewards/reward.h"
#include "economy/runes/rune.h"
#include "economy/shop/shop.h"
#include "economy/stages/dungeon_data.h"
#include "economy/stages/stage_data.h"
#include "foundation/data/compensation_errors.h"
#include "platform/core/numbers.h"
#include "screens/tutorial/tutorial_data.h"
#include "platform/services/system.h"

namespace {

using economy_test::ItemRow;

// Three items are enough for the repair: one weapon refunded in gold, one with a price in rubies
// and one item of another type. Tests store a weapon list first and then call Start.
struct RepairPass : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        WriteItems({
            ItemRow(101, 1, 1, 1, {{8, "2"}}),
            ItemRow(102, 1, 2, 2, {{11, "2"}, {12, "300"}}),  // sold for rubies, grade 2
            ItemRow(201, 2, 1, 3, {{8, "1"}}),
        });
    }
    // Writes a weapon list as the save holds it, in the order given and with duplicates kept.
    // Weapons({{101, 3}}) gives {"list":[{"id":101,"reinforce":3}],"saveKey":"WeaponData"}.
    static std::string Weapons(std::initializer_list<std::pair<int, int>> idLevel) {
        std::string s = R"({"list":[)";
        bool first = true;
        for (auto [id, level] : idLevel) {
            s += (first ? "" : ",") + std::string(R"({"id":)") + std::to_string(id) + R"(,"reinforce":)" +
                 std::to_string(level) + "}";
            first = false;
        }
        return s + R"(],"saveKey":"WeaponData"})";
    }
    // The item tables come first, since the saved weapons refer to them by id. CheckInvalid runs
    // last because it mends the lists that LoadAllData has filled.
    void Start() {
        LoadItemTables();
        DataManager::LoadAllData();
        DataManager::CheckInvalid();
    }
    std::vector<std::pair<int, int>> WeaponList() const {
        std::vector<std::pair<int, int>> out;
        for (auto& r : DataManager::inven.weaponList.list)
            out.push_back({r->id, r->reinforce});
        return out;
    }
};

TEST_F(RepairPass, DuplicatesKeepTheFirstOfTheHighestLevelAndAreRefunded) {
    DataManager::SAVEDATA("WeaponData", Weapons({{101, 3}, {102, 2}, {101, 7}, {101, 7}}));
    // With no starting gold, the purse holds the refund and nothing else.
    Global::T_START_GOLD = 0;
    Start();
    // Of the three copies of 101, at levels 3, 7 and 7, the first at level 7 stays. The survivors
    // keep their order, so 102 now comes first.
    EXPECT_EQ(WeaponList(), (std::vector<std::pair<int, int>>{{102, 2}, {101, 7}}));
    // Gold refunds the level-ups below each removed level: levels 1, 2 (of the level-3 copy) and 1 to 6 (of the
    // second level-7 copy), each 100 × 1.1^i.
    int64_t gold = 0;
    for (int top : {3, 7})
        for (int i = 1; i < top; ++i) {
            // The price is multiplied step by step as a float and rounded for each level before it
            // is added, because rounding the sum instead could give another total. The level-3
            // copy gives 110 + 121 = 231 and the level-7 copy 848, so 1079 in all.
            float p = 100;
            for (int k = 0; k < i; ++k)
                p *= 1.1f;
            gold += engine::RoundToInt<int64_t>(p);
        }
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Gold).Get(), gold);
    // The mended list is stored, so the next start finds nothing to refund. A restart encodes what is still
    // deferred before the lists it reads go.
    DataManager::Store()->EncodeDeferred();
    // Fresh containers stand for the restart, while the store keeps the mended list and the gold.
    DataManager::inven = Inven();
    DataManager::item = Item();
    Start();
    // An unchanged sum shows that the refund was paid once. Had the duplicates still been in the
    // save, it would have been paid again.
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Gold).Get(), gold);
    EXPECT_EQ(WeaponList().size(), 2u);
}

TEST_F(RepairPass, ARefundPaysThePriceAndTheRankBelow) {
    DataManager::SAVEDATA("WeaponData", Weapons({{102, 1}, {102, 1}}));
    Start();
    // Price 300 rubies and the grade-1 rank-up of 40 rubies; a level-1 copy refunds no levels.
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Ruby).Get(), 340);
    // The refund must reach the store as well as memory, or it would be lost if the game stopped
    // here.
    EXPECT_EQ(DataManager::LOADDATA("Ruby", ""), "340");
}

TEST(Version, OlderIsComparedPartByPart) {
    // A new installation has no last version. The empty text is not older than anything, so it
    // sets off no step meant for old saves.
    struct Case {
        const char* last;
        const char* need;
        bool older;
    } cases[] = {{"1.9", "1.10", true}, {"1.10", "1.9", false}, {"0.6", "0.6.1", true}, {"0.6.1", "0.6", false},
                 {"", "0.4.2", false},  {"0.6", "0.6", false},  {"0.x", "0.6", false}};
    for (auto c : cases)
        EXPECT_EQ(DataManager::RequireBelowVersion(c.last, c.need), c.older) << c.last << " " << c.need;
}

struct Compensation : economy_test::EconomyTest {};

TEST_F(Compensation, ACodeIsOwedUntilPaidAndPaidOnce) {
    ErrorReward& e = DataManager::error;
    e.LoadData();
    EXPECT_FALSE(e.IsErrorExists());
    e.ErrorOccurred(ErrorCode::ERROR_WEAPON_ANIMATION_1);
    e.ErrorOccurred(ErrorCode::ERROR_WEAPON_ANIMATION_1);
    // Reporting the same code twice leaves one entry, so it cannot be owed twice.
    EXPECT_EQ(e.occurredError.list.size(), 1u);
    e.ErrorSolved(ErrorCode::ERROR_WEAPON_ANIMATION_1);
    e.ErrorSolved(ErrorCode::ERROR_WEAPON_ANIMATION_1);
    EXPECT_FALSE(e.IsErrorExists());
    // Solving it twice also records it once. This list of paid codes is what later runs go by.
    EXPECT_EQ(DataManager::LOADDATA("ErrorReward", ""), R"({"list":[1]})");

    // A second object that loads the same save stands for the next run. The code is already among
    // the paid ones, so a new report does not make it owed again.
    ErrorReward again;
    again.LoadData();
    again.ErrorOccurred(ErrorCode::ERROR_WEAPON_ANIMATION_1);
    EXPECT_FALSE(again.IsErrorExists());
}

/// The whole start-up over the shipped tables and a store of its own, restarted at will.
struct ShippedContent : ::testing::Test {
    void SetUp() override {
        namespace fs = std::filesystem;
        // The build puts the content beside the test program; the variable names another folder.
        const char* env = std::getenv("KELVAND_CONTENT");
        content = env ? env : (fs::read_symlink("/proc/self/exe").parent_path() / "content").string();
        // The skip comes before the folder and the store are made, yet TearDown still runs. It
        // therefore has to cope with an empty store and an empty path.
        if (!fs::exists(fs::path(content) / "table" / "Item.u8csv")) GTEST_SKIP() << "no content folder";
        dir = fs::temp_directory_path() / ("kelvand_startup_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The store is made once for each test and outlives every Start, so it alone carries
        // progress from one run to the next.
        store.emplace(engine::PreferencesStore::Options{dir}, clock);
        DataXls::Reset();
        DataXls::SetDataFolder(content);
    }
    void TearDown() override {
        // The statics go first, while the store is still there to take deferred values.
        DataManager::ResetStatics();
        store.reset();
        DataXls::Reset();
        Global::Reset();
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    /// A fresh run of the game over the same store: every container is made again and loaded.
    void Start() {
        // The reset must come before the new attachment and the loading: it writes out what is
        // still deferred, which reads the old containers. Pointers and references into those
        // containers are not valid after this call.
        DataManager::ResetStatics();
        Global::Reset();
        DataManager::AttachStore(&*store, "device");
        DataManager::LoadEverything();
    }
    std::string content;
    std::filesystem::path dir;
    // The world and the store work with this clock, so it is declared before them and destroyed
    // after them.
    engine::ManualClock clock{0};
    engine::World world{clock};
    std::optional<engine::PreferencesStore> store;
};

TEST_F(ShippedContent, TheWholeStartUpLoadsAndComesBackTheSame) {
    Start();
    EXPECT_TRUE(DataManager::DataReady());
    EXPECT_EQ(DataManager::item.list.size(), 590u);
    EXPECT_FALSE(DataManager::inven.weaponList.list.empty());
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Gold).Get(), Global::T_START_GOLD);
    EXPECT_EQ(DataManager::LOADDATA("LastVersion", ""), engine::SystemServices::Version());
    // Loading alone must not store an access time; the pause below does.
    EXPECT_EQ(DataManager::LOADDATA("LastAccessTime", ""), "");
    DataManager::OnApplicationPause(true);  // once loaded, a pause stores the achievements and the moment
    EXPECT_NE(DataManager::LOADDATA("LastAccessTime", ""), "");

    auto& weapon = *DataManager::inven.weaponList.list[0];
    weapon.exp = 12345;
    DataManager::inven.GetMoney(MoneyType::Ruby).AddValue(77, false);
    DataManager::SaveAllData();
    // Kept as the measure for the second run: the whole save as one text, to be compared after
    // loading and saving once more.
    std::string saved = DataManager::GetDataToString();

    Start();
    EXPECT_EQ(DataManager::inven.weaponList.list[0]->exp, 12345);
    // The starting rubies are in the sum once, so a second start over an existing save does not
    // hand them out again.
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Ruby).Get(), Global::T_START_RUBY + 77);
    DataManager::SaveAllData();
    // Equal texts mean that a round of loading and saving neither loses nor adds nor reorders
    // anything.
    EXPECT_EQ(DataManager::GetDataToString(), saved);
}

TEST_F(ShippedContent, ANewGameFillsEveryContainerFromTheTables) {
    Start();
    // Every row of each table, so that a loader that stops early on a row shows.
    struct Count {
        const char* table;
        size_t rows, expected;
    } counts[] = {
        {"Achieve", DataManager::achieve.achieveList.list.size(), 1125},
        {"Character", DataManager::TChar.datas.size(), 4},
        {"Level", DataManager::level.levelDatas.size(), 220},
        {"Grade", DataManager::grade.dic.size(), 10},
        {"Item", DataManager::item.list.size(), 590},
        {"Skill", DataManager::skill.skills.size(), 715},
        {"Main_Skill", DataManager::skill.mainSkills.size(), 32},
        {"Dungeon", DataManager::dungeon.dungeons.list.size(), 4},
        {"Delivery", DataManager::delivery.items.list.size(), 13},
        {"Rune", DataManager::rune.list.size(), 42},
        {"Goods", DataManager::shop.goods.size(), 401},
        {"Tutorial", DataManager::tutorial.datas.size(), 24},
    };
    for (const Count& c : counts)
        EXPECT_EQ(c.rows, c.expected) << c.table;
    // These tables are checked only for having rows at all, so a change in their size does not
    // fail the test.
    for (auto [name, empty] : {std::pair{"Stage", DataManager::stage.fieldStages.empty()},
                               {"Reward", DataManager::reward.dataList.empty()},
                               {"Monster", DataManager::npc.dic.empty()},
                               {"LuckyBox", DataManager::luckybox.luckyboxes.empty()},
                               {"Object", DataManager::randomobject.randomObjects.empty()},
                               {"Artifact", DataManager::artifact.listAdvanced.empty()},
                               {"Shop", DataManager::shop.shopList.list.empty()},
                               {"Craft", DataManager::craft.craftList.list.empty()},
                               {"Rune_Ability", DataManager::rune.ability.empty()}})
        EXPECT_FALSE(empty) << name;
    // A new game: the hero and the spirit at their first level, wearing what the game starts with.
    for (Character* c : {&DataManager::character, &DataManager::spirit}) {
        EXPECT_EQ(c->objectData.level, 1);
        EXPECT_EQ(c->objectData.exp, 0);
    }
    // Weapon and shield are pointers to worn items, and a new game must leave neither of them
    // empty.
    EXPECT_NE(DataManager::character.weapon, nullptr);
    EXPECT_NE(DataManager::character.shield, nullptr);
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Ruby).Get(), Global::T_START_RUBY);
}

TEST_F(ShippedContent, ProgressInEveryContainerComesBackAfterARestart) {
    Start();
    DataManager::character.IncreaseExp(50);
    DataManager::spirit.IncreaseExp(70);
    // The results are read back and not written as fixed numbers, because the experience may have
    // raised the level and been partly used up, depending on the tables.
    const int64_t heroLevel = DataManager::character.objectData.level;
    const int64_t heroExp = DataManager::character.objectData.exp, spiritExp = DataManager::spirit.objectData.exp;
    ASSERT_TRUE(heroLevel > 1 || heroExp > 0);
    // A row still short of its target, of a category that the start-up does not raise by itself.
    AchieveData* row = nullptr;
    for (AchieveData& a : DataManager::achieve.achieveList.list)
        if (!row && a.recodeValue > engine::BigInt(9) && a.category == AchieveCategory::NormalMonster) row = &a;
    // Stops here if the table has no fitting row, since the pointer is used right below.
    ASSERT_NE(row, nullptr);
    const int32_t rowId = row->id;
    // The chosen target is above 9, so the row stays unfinished and the value can be compared
    // exactly later.
    row->setValue(engine::BigInt(9));
    DataManager::achieve.highStage = 37;
    DataManager::achieve.bossCount = 4;
    SkillData& skill = DataManager::skill.skills.begin()->second;
    skill.reinforce = 3;
    DungeonData& dungeon = DataManager::dungeon.dungeons.list[0];
    dungeon.highStage = 12;
    // Entering raises the dungeon's entry record, which must read 1 after the restart.
    dungeon.Enter();
    DataManager::artifact.divineExp = 11;
    DataManager::artifact.advancedBuyCount = 2;
    DeliveryData& delivery = DataManager::delivery.items.list[0];
    delivery.deliveryNum = 2;
    delivery.limit_time = "2026-01-02 00:00:00";
    ShopData& offer = DataManager::shop.shopList.list[0];
    offer.purchase_num = 1;
    offer.daily_cooltime = "2026-01-02 00:00:00";
    DataManager::inven.LevelDungeon = 3;
    const RuneData& rune = DataManager::rune.New(DataManager::rune.list[0].id);
    // The key is copied, because the rune itself goes when the containers are made again. The row
    // id and the tutorial group are copied for the same reason.
    const int32_t runePk = rune.pk;
    CraftData& craft = DataManager::craft.craftList.list[0];
    craft.itemIndex = 1;
    const int32_t group = DataManager::tutorial.datas[0].groupid;
    DataManager::tutorial.complete_tutorial_group.list.push_back(group);
    DataManager::SaveAllData();
    // Craft and tutorial progress are stored through their own calls here, next to SaveAllData.
    // The pause then adds the moment of leaving.
    DataManager::craft.SaveData();
    DataManager::tutorial.SaveData();
    DataManager::OnApplicationPause(true);

    // From here on every value is looked up again: the references taken above point into
    // containers that this call replaces.
    Start();
    EXPECT_EQ(DataManager::character.objectData.level, heroLevel);
    EXPECT_EQ(DataManager::character.objectData.exp, heroExp);
    EXPECT_EQ(DataManager::spirit.objectData.exp, spiritExp);
    ASSERT_NE(DataManager::achieve.Find(rowId), nullptr);
    EXPECT_EQ(DataManager::achieve.Find(rowId)->value(), 9);
    EXPECT_EQ(DataManager::achieve.highStage, 37);
    EXPECT_EQ(DataManager::achieve.bossCount, 4);
    EXPECT_EQ(DataManager::skill.skills.begin()->second.reinforce, 3);
    const DungeonData& dungeonAgain = DataManager::dungeon.dungeons.list[0];
    EXPECT_EQ(dungeonAgain.highStage, 12);
    EXPECT_EQ(dungeonAgain.enter_num_record, 1);
    EXPECT_EQ(DataManager::artifact.divineExp, 11);
    EXPECT_EQ(DataManager::artifact.advancedBuyCount, 2);
    EXPECT_EQ(DataManager::delivery.items.list[0].deliveryNum, 2);
    EXPECT_EQ(DataManager::shop.shopList.list[0].purchase_num, 1);
    EXPECT_EQ(DataManager::inven.LevelDungeon, 3);
    ASSERT_EQ(DataManager::inven.runeList.list.size(), 1u);
    EXPECT_EQ(DataManager::inven.runeList.list[0].pk, runePk);
    // The counter must stand past the highest key in the save, or the next new rune would get the
    // key of one already owned.
    EXPECT_EQ(DataManager::rune.pkIndex, runePk + 1);
    EXPECT_EQ(DataManager::craft.craftList.list[0].itemIndex, 1);
    EXPECT_TRUE(DataManager::tutorial.IsCompleted(group));
    EXPECT_NE(DataManager::LOADDATA("LastAccessTime", ""), "");
}

}  // namespace

namespace {

// Sets up the two tables that the migrations touch: one achievement with a known id, and dungeons
// of which the first alone names its monsters. Start then writes an old save and runs the version
// check over it.
struct Migrations : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        std::vector<std::vector<std::string>> rows = {economy_test::Row(25, {{0, "1018582"},
                                                                             {1, "1"},
                                                                             {3, "1"},
                                                                             {4, "18"},
                                                                             {5, ""},
                                                                             {6, ""},
                                                                             {7, "1"},
                                                                             {8, "100"},
                                                                             {9, ""},
                                                                             {14, "1002"},
                                                                             {22, ""},
                                                                             {23, ""}})};
        // The table is filled up to 1125 rows, the number the start-up test expects of the real
        // one. The added rows have id 0, so Find(1018582) can only meet the first row.
        while (rows.size() < 1125)
            rows.push_back(economy_test::Row(25, {{0, "0"}, {5, ""}, {6, ""}, {9, ""}, {22, ""}, {23, ""}}));
        WriteTable("Achieve", rows);
        auto dungeon = [](int id, int normal, int boss) {
            return economy_test::Row(35, {{0, std::to_string(id)},
                                          {1, "1"},
                                          {4, "1"},
                                          {7, ""},
                                          {8, std::to_string(normal)},
                                          {9, std::to_string(boss)},
                                          {16, ""},
                                          {18, ""},
                                          {22, ""},
                                          {26, ""},
                                          {34, ""}});
        };
        // Four dungeons, as in the real table, but the tests read only the first.
        WriteTable("Dungeon", {dungeon(1, 1001, 1002), dungeon(2, 0, 0), dungeon(3, 0, 0), dungeon(4, 0, 0)});
    }
    /// Starts a game whose dungeon 1 stands at floor 7 and whose reset achievement shows 5, as `lastVersion` left it.
    void Start(const char* lastVersion) {
        DataManager::SAVEDATA("Dungeon", R"({"list":[{"id":1,"highStage":7,"portalStage":3}]})");
        DataManager::SAVEDATA("Achieve", R"({"achieveList":{"list":[{"saveValue":"5","id":1018582,"isDone":true}]}})");
        // Both containers are made anew, or the results of the case before would mix with this
        // one. The save is written before they load, and the version check comes last because it
        // changes what they have loaded.
        DataManager::achieve = Achieve();
        DataManager::dungeon = TDungeon();
        DataManager::achieve.LoadData();
        DataManager::dungeon.LoadData();
        DataManager::CheckOldVersion(lastVersion);
    }
};

TEST_F(Migrations, EachRunsForTheVersionsBeforeIt) {
    // The save shows 5 and done, and both are wiped in every case. For 0.6 the floor is then
    // reported afresh, so the 7 comes from the dungeon's highStage and not from the old value. For
    // 0.5.9 the floor itself goes back to 0, which leaves the achievement at 0 too.
    struct Case {
        const char* last;
        int highStage;
        int achieved;
    } cases[] = {
        {"", 7, 0},       // a new installation: only the reset of the one achievement
        {"0.7", 7, 0},    // up to date: the same
        {"0.6", 7, 7},    // the best floor is reported again
        {"0.5.9", 0, 0},  // floors start again, so nothing is reported
    };
    for (auto c : cases) {
        Start(c.last);
        EXPECT_EQ(DataManager::dungeon.FindDungeon(1).highStage, c.highStage) << c.last;
        AchieveData* row = DataManager::achieve.Find(1018582);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->value(), c.achieved) << c.last;
        // The done mark has to go along with the value, even where the reported floor raises the
        // value again.
        EXPECT_FALSE(row->isDone) << c.last;
    }
}

}  // namespace
