#include <gtest/gtest.h>

#include <cstdlib>

#include "economy/achieve/achieve.h"
#include "economy/economy_fixture.h"
#include "economy/stages/dungeon_data.h"
#include "foundation/data/compensation_errors.h"
#include "platform/core/numbers.h"
#include "platform/services/system.h"

namespace {

using economy_test::ItemRow;

struct RepairPass : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        WriteItems({
            ItemRow(101, 1, 1, 1, {{8, "2"}}),
            ItemRow(102, 1, 2, 2, {{11, "2"}, {12, "300"}}),  // sold for rubies, grade 2
            ItemRow(201, 2, 1, 3, {{8, "1"}}),
        });
    }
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
    Global::T_START_GOLD = 0;
    Start();
    EXPECT_EQ(WeaponList(), (std::vector<std::pair<int, int>>{{102, 2}, {101, 7}}));
    // Gold refunds the level-ups below each removed level: levels 1, 2 (of the level-3 copy) and 1 to 6 (of the
    // second level-7 copy), each 100 × 1.1^i.
    int64_t gold = 0;
    for (int top : {3, 7})
        for (int i = 1; i < top; ++i) {
            float p = 100;
            for (int k = 0; k < i; ++k)
                p *= 1.1f;
            gold += engine::RoundToInt<int64_t>(p);
        }
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Gold).Get(), gold);
    // The mended list is stored, so the next start finds nothing to refund.
    DataManager::inven = Inven();
    DataManager::item = Item();
    Start();
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Gold).Get(), gold);
    EXPECT_EQ(WeaponList().size(), 2u);
}

TEST_F(RepairPass, ARefundPaysThePriceAndTheRankBelow) {
    DataManager::SAVEDATA("WeaponData", Weapons({{102, 1}, {102, 1}}));
    Start();
    // Price 300 rubies and the grade-1 rank-up of 40 rubies; a level-1 copy refunds no levels.
    EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Ruby).Get(), 340);
    EXPECT_EQ(DataManager::LOADDATA("Ruby", ""), "340");
}

TEST(Version, OlderIsComparedPartByPart) {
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
    EXPECT_EQ(e.occurredError.list.size(), 1u);
    e.ErrorSolved(ErrorCode::ERROR_WEAPON_ANIMATION_1);
    e.ErrorSolved(ErrorCode::ERROR_WEAPON_ANIMATION_1);
    EXPECT_FALSE(e.IsErrorExists());
    EXPECT_EQ(DataManager::LOADDATA("ErrorReward", ""), R"({"list":[1]})");

    ErrorReward again;
    again.LoadData();
    again.ErrorOccurred(ErrorCode::ERROR_WEAPON_ANIMATION_1);
    EXPECT_FALSE(again.IsErrorExists());
}

TEST(ShippedContent, TheWholeStartUpLoadsAndComesBackTheSame) {
    namespace fs = std::filesystem;
    // The build puts the content beside the test program; the variable names another folder.
    const char* env = std::getenv("KELVAND_CONTENT");
    std::string content = env ? env : (fs::read_symlink("/proc/self/exe").parent_path() / "content").string();
    if (!fs::exists(fs::path(content) / "table" / "Item.u8csv")) GTEST_SKIP() << "no content folder";
    fs::path dir = fs::temp_directory_path() / ("kelvand_startup_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::ManualClock clock{0};
    engine::World world{clock};
    {
        engine::PreferencesStore store(engine::PreferencesStore::Options{dir}, clock);
        DataManager::ResetStatics();
        Global::Reset();
        DataXls::Reset();
        DataXls::SetDataFolder(content);
        DataManager::AttachStore(&store, "device");
        DataManager::LoadEverything();
        EXPECT_TRUE(DataManager::DataReady());
        EXPECT_EQ(DataManager::item.list.size(), 590u);
        EXPECT_FALSE(DataManager::inven.weaponList.list.empty());
        EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Gold).Get(), Global::T_START_GOLD);
        EXPECT_EQ(DataManager::LOADDATA("LastVersion", ""), engine::SystemServices::Version());
        EXPECT_EQ(DataManager::LOADDATA("LastAccessTime", ""), "");
        DataManager::OnApplicationPause(true);  // once loaded, a pause stores the achievements and the moment
        EXPECT_NE(DataManager::LOADDATA("LastAccessTime", ""), "");

        auto& weapon = *DataManager::inven.weaponList.list[0];
        weapon.exp = 12345;
        DataManager::inven.GetMoney(MoneyType::Ruby).AddValue(77, false);
        DataManager::SaveAllData();
        std::string saved = DataManager::GetDataToString();

        DataManager::ResetStatics();
        Global::Reset();
        DataManager::AttachStore(&store, "device");
        DataManager::LoadEverything();
        EXPECT_EQ(DataManager::inven.weaponList.list[0]->exp, 12345);
        EXPECT_EQ(DataManager::inven.GetMoney(MoneyType::Ruby).Get(), Global::T_START_RUBY + 77);
        DataManager::SaveAllData();
        EXPECT_EQ(DataManager::GetDataToString(), saved);
        DataManager::ResetStatics();
    }
    DataXls::Reset();
    Global::Reset();
    fs::remove_all(dir);
}

}  // namespace

namespace {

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
        WriteTable("Dungeon", {dungeon(1, 1001, 1002), dungeon(2, 0, 0), dungeon(3, 0, 0), dungeon(4, 0, 0)});
    }
    /// Starts a game whose dungeon 1 stands at floor 7 and whose reset achievement shows 5, as `lastVersion` left it.
    void Start(const char* lastVersion) {
        DataManager::SAVEDATA("Dungeon", R"({"list":[{"id":1,"highStage":7,"portalStage":3}]})");
        DataManager::SAVEDATA("Achieve", R"({"achieveList":{"list":[{"saveValue":"5","id":1018582,"isDone":true}]}})");
        DataManager::achieve = Achieve();
        DataManager::dungeon = TDungeon();
        DataManager::achieve.LoadData();
        DataManager::dungeon.LoadData();
        DataManager::CheckOldVersion(lastVersion);
    }
};

TEST_F(Migrations, EachRunsForTheVersionsBeforeIt) {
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
        EXPECT_FALSE(row->isDone) << c.last;
    }
}

}  // namespace
