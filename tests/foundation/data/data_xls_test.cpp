/*
 * Exercises the table reader on a small file written to disk. The fixture gives each process its
 * own folder, clears the reader's static state and then points it at that folder, so tests name
 * tables by bare file name. Cells are addressed column first, then row, both from zero.
 */
#include "foundation/data/data_xls.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/log.h"

namespace {

struct DataXlsTest : ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kelvand_data_xls_test_" + std::to_string(::getpid()));
    void SetUp() override {
        std::filesystem::create_directories(dir / "table");
        // The quoted cell keeps its line break, and the last two newlines each add a blank row, so
        // the table has 4 rows.
        std::ofstream(dir / "table" / "T.u8csv") << "1, 2 ,x\n-7,\"two\nlines\",+3\n\n\n";
        DataXls::Reset();
        DataXls::SetDataFolder(dir.string());
    }
    void TearDown() override {
        DataXls::Reset();
        std::filesystem::remove_all(dir);
    }
};

TEST_F(DataXlsTest, ReadsCellsByColumnAndRow) {
    EXPECT_EQ(DataXls::Table_ColumnLength("T"), 4);
    EXPECT_EQ(DataXls::Table_Int("T", 1, 0), 2);
    EXPECT_EQ(DataXls::Table_Int("T", 0, 1), -7);
    EXPECT_EQ(DataXls::Table_Int("T", 2, 1), 3);
    EXPECT_EQ(DataXls::Table_FindRow("T", 1, "two\nlines"), 1);
    EXPECT_EQ(DataXls::Table_FindRow("T", 1, "nothing"), -1);
    EXPECT_TRUE(DataXls::Table_Data("T", 2).empty());
}

TEST_F(DataXlsTest, BadCellsAndMissingTablesThrowWhenIndexed) {
    EXPECT_THROW(DataXls::Table_Int("T", 2, 0), std::invalid_argument);
    EXPECT_THROW(DataXls::Table_Text("T", 5, 0), std::out_of_range);
    EXPECT_THROW(DataXls::Table_Data("T", 9), std::out_of_range);
    // The number does not fit a 32-bit int, and the parser reports that through its result instead
    // of throwing.
    EXPECT_FALSE(DataXls::ParseInt("99999999999"));
    std::string logged;
    int hook = engine::Log::AddHook([&](engine::LogType, std::string_view m, std::string_view) { logged = m; });
    engine::Log::SetConsoleOutput(false);
    // Loading a missing table gives null and a log line; only reading a cell from it throws.
    EXPECT_EQ(DataXls::Table_Load("Missing"), nullptr);
    EXPECT_THROW(DataXls::Table_Int("Missing", 0, 0), std::runtime_error);
    engine::Log::SetConsoleOutput(true);
    engine::Log::RemoveHook(hook);
    EXPECT_EQ(logged.rfind("TableLoad 에러 : ", 0), 0u);
}

TEST_F(DataXlsTest, RowKeysRejectARepeatedKey) {
    std::ofstream(dir / "table" / "K.u8csv") << "a,1\nb,2\na,3\n";
    EXPECT_THROW(DataXls::Table_Make_RowKey("K", 0), std::invalid_argument);
    // Column 1 holds 1, 2, 3, so key "3" maps to row 2.
    EXPECT_EQ(DataXls::Table_Make_RowKey("K", 1).at("3"), 2);
}

}  // namespace
