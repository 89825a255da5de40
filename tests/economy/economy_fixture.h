#pragma once
// A small world for economy rules: a temp folder with a few table rows written by the test, and a fresh
// saved-state store. Rows are written as cell lists so that each test shows only the cells it cares about.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/characters/character.h"
#include "economy/inventory/inven.h"
#include "economy/skills/skill.h"
#include "economy/items/black_smith.h"
#include "economy/items/grade.h"
#include "economy/items/item.h"
#include "economy/items/level.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/data_xls.h"
#include "foundation/data/global.h"
#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "platform/storage/preferences_store.h"

namespace economy_test {

namespace fs = std::filesystem;

/// A row of `width` cells, "0" unless given.
inline std::vector<std::string> Row(int width, std::map<int, std::string> cells) {
    std::vector<std::string> row(width, "0");
    for (auto& [c, v] : cells)
        row[c] = v;
    return row;
}

/// An "Item" row: id, kind, grade, sort order and the cells given (column → text) over sensible defaults:
/// levels with experience, automatic levelling off, gold level-ups, no price.
inline std::vector<std::string> ItemRow(int id, int kind, int grade, int sortOrder,
                                        std::map<int, std::string> more = {}) {
    std::map<int, std::string> cells = {{0, std::to_string(id)},
                                        {1, std::to_string(kind)},
                                        {2, "1"},
                                        {3, std::to_string(grade)},
                                        {7, std::to_string(sortOrder)},
                                        {21, "100"},
                                        {22, "10"},
                                        {27, "1.5"},
                                        {28, "2"},
                                        {30, "1"},
                                        {32, "1"},
                                        {34, "1"},
                                        {35, "2"},
                                        {40, "pic"},
                                        {41, ""},
                                        {16, ""},
                                        {42, ""},
                                        {43, ""}};
    for (auto& [c, v] : more)
        cells[c] = v;
    return Row(48, cells);
}

struct EconomyTest : ::testing::Test {
    engine::ManualClock clock{0};
    engine::World world{clock};
    fs::path dir = fs::temp_directory_path() / ("kelvand_economy_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<engine::PreferencesStore> store;

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir / "store");
        fs::create_directories(dir / "table");
        Global::Reset();
        DataXls::Reset();
        DataXls::SetDataFolder(dir.string());
        OpenStore();
        // Grade g tops out at level 2g + 1; gold level-ups start at 100 × g and rise 10 % a level.
        std::vector<std::vector<std::string>> grades;
        for (int g = 1; g <= 10; ++g) {
            auto n = [&](int k) { return std::to_string(k * g); };
            grades.push_back(Row(21, {{0, n(1)},
                                      {2, "g"},
                                      {3, std::to_string(2 * g + 1)},
                                      {4, "1"},
                                      {5, n(40)},
                                      {6, n(10)},
                                      {7, n(5)},
                                      {8, n(2)},
                                      {9, n(100)},
                                      {10, "10"},
                                      {11, n(7)},
                                      {12, n(3)}}));
        }
        WriteTable("Grade", grades);
        // Item experience: 10 × grade × (level + 1). Characters at level l + 1 need 100 × (l + 1) experience and
        // have 1000 + 10 l hit points and 50 + l attack.
        std::vector<std::vector<std::string>> levels;
        for (int l = 0; l < 220; ++l) {
            std::map<int, std::string> cells{{0, std::to_string(l + 1)},
                                             {1, std::to_string(100 * (l + 1))},
                                             {2, std::to_string(1000 + 10 * l)},
                                             {3, std::to_string(50 + l)},
                                             {4, "5"},
                                             {5, "150"},
                                             {9, "1"},
                                             {10, "2"}};
            for (int g = 1; g <= 10; ++g)
                cells[11 + g] = std::to_string(10 * g * (l + 1));
            levels.push_back(Row(22, cells));
        }
        WriteTable("Level", levels);
        // Time away: 60 minutes pay 100 gold from stage 1, 120 minutes 300 gold; stage 50 and on pay rubies.
        std::vector<std::vector<std::string>> away = {{"1", "a", "7800001", "1", "19", "60", "1", "100"},
                                                      {"2", "b", "7800002", "1", "19", "120", "1", "300"},
                                                      {"3", "c", "7800003", "50", "99", "60", "2", "5"}};
        while (away.size() < 105)
            away.push_back({"0", "", "0", "100000", "0", "999999", "1", "0"});
        WriteTable("Access_Reward", away);
        WriteTable("Blacksmith", {Row(8, {{0, "1"}, {4, "1"}, {5, "10"}, {7, "1"}}),
                                  Row(8, {{0, "2"}, {4, "1"}, {5, "4"}, {7, "1"}})});
        WriteTable("Character",
                   {Row(13, {{0, "1"}, {1, "1"}, {4, "1"}, {5, "60"}, {10, "hero"}, {11, "f"}, {12, "s"}}),
                    Row(13, {{0, "2"}, {1, "1"}, {4, "1"}, {5, "200"}, {10, "hero2"}, {11, "f"}, {12, "s"}}),
                    Row(13, {{0, "3"}, {1, "2"}, {4, "1"}, {5, "60"}, {10, "sp"}, {11, "f"}, {12, "s"}}),
                    Row(13, {{0, "4"}, {1, "2"}, {4, "1"}, {5, "200"}, {10, "sp2"}, {11, "f"}, {12, "s"}})});
    }
    void TearDown() override {
        DataManager::ResetStatics();
        store.reset();
        DataXls::Reset();
        Global::Reset();
        fs::remove_all(dir);
    }

    void OpenStore() {
        store.reset();
        DataManager::ResetStatics();
        store = std::make_unique<engine::PreferencesStore>(engine::PreferencesStore::Options{dir / "store"}, clock);
        DataManager::AttachStore(store.get(), "device-test");
    }

    /// Writes a table; the reader keeps a table once read, so write each before the first read.
    void WriteTable(const std::string& name, const std::vector<std::vector<std::string>>& rows) {
        std::ofstream f(dir / "table" / (name + ".u8csv"), std::ios::binary);
        for (const auto& row : rows) {
            for (size_t i = 0; i < row.size(); ++i)
                f << (i ? "," : "") << row[i];
            f << "\n";
        }
        DataXls::Reset();
        DataXls::SetDataFolder(dir.string());
    }

    /// Writes the texts table, each text in US English only.
    void WriteTextTable(const std::map<int, std::string>& texts) {
        std::ofstream f(dir / "table" / "String_Kelvand.json", std::ios::binary);
        f << R"({"Datas": [)";
        const char* separator = "";
        for (const auto& [id, text] : texts) {
            std::string quoted;
            for (char c : text) {
                if (c == '"' || c == '\\') quoted += '\\';
                quoted += c;
            }
            f << separator << R"({"ID": )" << id << R"(, "KR": "", "JP": "", "US": ")" << quoted
              << R"(", "CN": "", "TW": ""})";
            separator = ",";
        }
        f << "]}";
    }

    /// The "Item" table: the given rows, padded to the row count the game reads with unowned, unsold rows.
    void WriteItems(std::vector<std::vector<std::string>> rows) {
        for (int id = 900000; rows.size() < 590; ++id)
            rows.push_back(ItemRow(id, 5, 1, id));
        WriteTable("Item", rows);
    }

    /// The skill tables: rows given as cells, padded with inert skills (no effect on anything) to the row counts.
    void WriteSkills(std::vector<std::vector<std::string>> skills, std::vector<std::vector<std::string>> effects,
                     std::vector<std::vector<std::string>> mains) {
        for (int id = 9000000; skills.size() < 715; ++id)
            skills.push_back(SkillRow(id, id, 0));
        for (int id = 9000000; effects.size() < 715; ++id)
            effects.push_back(EffectRow(id, 0, 0, 0));
        while (mains.size() < 32)
            mains.push_back({std::to_string(mains.size() + 100), "1", "0"});
        WriteTable("Skill", skills);
        WriteTable("Skill_Effect", effects);
        WriteTable("Main_Skill", mains);
    }
    /// A "Skill" row: id, its effect, whom it serves, and the cells given.
    static std::vector<std::string> SkillRow(int id, int effect, int target, std::map<int, std::string> more = {}) {
        std::map<int, std::string> cells = {{0, std::to_string(id)},
                                            {1, "2"},
                                            {9, ""},
                                            {11, std::to_string(effect)},
                                            {16, std::to_string(target)},
                                            {24, "1"},
                                            {30, "10"},
                                            {31, ""},
                                            {32, ""},
                                            {33, ""},
                                            {34, ""},
                                            {37, ""}};
        for (auto& [c, v] : more)
            cells[c] = v;
        return Row(40, cells);
    }
    /// A "Skill_Effect" row: id, type, application, plain value, and the cells given.
    static std::vector<std::string> EffectRow(int id, int type, int percentageType, float value,
                                              std::map<int, std::string> more = {}) {
        std::map<int, std::string> cells = {{0, std::to_string(id)},
                                            {1, std::to_string(type)},
                                            {4, ""},
                                            {6, std::to_string(value)},
                                            {7, std::to_string(percentageType)}};
        for (auto& [c, v] : more)
            cells[c] = v;
        return Row(14, cells);
    }

    /// Loads the item tables as the start-up does.
    void LoadItemTables() {
        if (fs::exists(dir / "table" / "Skill.u8csv")) DataManager::skill.LoadData();
        DataManager::level.LoadData();
        DataManager::grade.LoadData();
        DataManager::item.LoadData();
        DataManager::blacksmith.LoadData();
    }
};

}  // namespace economy_test
